#include "kestrow_sdk/KestRowClass/Tool/KestrowZipUnpacker.h"

#include <vector>

#include "engine/archive/ZipPathGuard.h"
#include "engine/archive/ZipReader.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace kestrow {

namespace {

using engine::archive::ZipReader;

constexpr size_t kChunk = 1024;

// One entry of the archive, already opened by the caller's loop. False on any failure (logged).
bool unpackEntry(ZipReader& zip, const std::string& directory, const std::string& password) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    engine::archive::ZipEntryInfo info;
    char name[KestrowZipUnpacker::kNameBufferSize];
    size_t nameLength = 0;
    if (zip.getCurrentEntryInfo(info) != engine::archive::ZIP_RESULT_OK ||
        zip.getCurrentEntryName(name, sizeof name, nameLength) != engine::archive::ZIP_RESULT_OK) {
        KestrowTool::Log("can not read file info");
        return false;
    }
    const std::string entryName(name, nameLength);
    const std::string destination = engine::archive::ZipPathGuard::destinationFor(directory, entryName, info.isLink);
    if (destination.empty()) {
        const auto verdict = engine::archive::ZipPathGuard::checkEntryName(entryName, info.isLink);
        engine::Log::format(engine::LogLevel::Warning, "KestrowTool", "refused zip entry %s: %s", entryName.c_str(),
                            engine::archive::ZipPathGuard::describe(verdict));
        KestrowTool::Log("can not open destination file %s", (directory + "/" + entryName).c_str());
        return false;
    }

    if (!entryName.empty() && entryName.back() == '/') {
        if (!files.createDirectory(destination)) {
            KestrowTool::Log("can not create directory %s", destination.c_str());
            return false;
        }
        return true;
    }

    if (zip.openCurrentEntry(password) != engine::archive::ZIP_RESULT_OK) {
        KestrowTool::Log("can not open file %s", entryName.c_str());
        return false;
    }
    std::vector<unsigned char> bytes;
    char chunk[kChunk];
    for (;;) {
        const int64_t read = zip.readCurrentEntry(chunk, sizeof chunk);
        if (read < 0) {
            KestrowTool::Log("can not read zip file %s, error code is %d", entryName.c_str(), static_cast<int>(read));
            zip.closeCurrentEntry();
            return false;
        }
        if (read == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
    zip.closeCurrentEntry();

    // Archives that list no directory entries still unpack: the parents are made here.
    const std::string parent = destination.substr(0, destination.find_last_of('/'));
    if (!files.createDirectory(parent) || !files.writeBytesToFile(bytes.data(), bytes.size(), destination)) {
        KestrowTool::Log("can not open destination file %s", destination.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool KestrowZipUnpacker::unpack(const std::string& zipPath, const std::string& password) {
    if (zipPath.empty()) {
        KestrowTool::Log("unCompress() - invalid arguments");
        return false;
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string resolved = files.fullPathForFilename(zipPath);
    const std::string local = files.toLocalPath(resolved);
    ZipReader zip;
    if (resolved.empty() || zip.open(local) != engine::archive::ZIP_RESULT_OK) {
        KestrowTool::Log("can not open downloaded zip file %s", zipPath.c_str());
        return false;
    }
    engine::archive::ZipGlobalInfo global;
    if (zip.getGlobalInfo(global) != engine::archive::ZIP_RESULT_OK) {
        KestrowTool::Log("can not read file global info of %s", zipPath.c_str());
        return false;
    }
    KestrowTool::Log("start uncompressing");
    const std::string directory = local.substr(0, local.find_last_of('/'));
    for (uint64_t i = 0; i < global.entryCount; ++i) {
        if (!unpackEntry(zip, directory, password)) return false;
        if (i + 1 < global.entryCount && zip.goToNextEntry() != engine::archive::ZIP_RESULT_OK) {
            KestrowTool::Log("can not read next file");
            return false;
        }
    }
    KestrowTool::Log("end uncompressing");
    zip.close();
    if (!files.removeFile(local)) KestrowTool::Log("can not remove downloaded zip file %s", local.c_str());
    return true;
}

}  // namespace kestrow
