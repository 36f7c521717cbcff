/*
 * Moves packed levels between a pair of files, data and index, and the shared level record.
 * Reading picks the pair of the current level set or the fall-back pair, decodes one level and
 * hands g_level_cfg to CtlLevelData. Writing goes the other way: each id is loaded into
 * CtlLevelData and then encoded, with g_level_write_offset as global state across the run. Output
 * goes to temporary names first and takes the final names by renaming.
 */
#include "Match3-Class/Level/LevelFiles.h"

#include <stdio.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Level/LevelCodec.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Data.h"
#include "engine/base/Log.h"

const char* const LEVEL_DATA_FILE_DEFAULT = "levels.png";
const char* const LEVEL_INDEX_FILE_DEFAULT = "levelsIndex.png";

namespace {

constexpr const char* kLogTag = "LevelFiles";
// Index entries address 24 bits of data; neither file can be larger in the packed format.
constexpr size_t kMaxLevelFileBytes = size_t(1) << 24;

// Closes a stdio stream when it goes out of scope.
struct FileCloser {
    void operator()(FILE* file) const {
        if (file != nullptr) std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// A new file for writing that is not reached through a link at its name.
FilePtr createForWriting(const std::string& path) {
    const int fd = engine::FileUtils::createFileForWriting(path);
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "wb");
    // Until fdopen succeeds no stream owns the descriptor, so it has to be closed by hand;
    // afterwards fclose closes it.
    if (file == nullptr) ::close(fd);
    return FilePtr(file);
}

bool isLink(const std::string& path) {
    // The error_code overload does not throw; a path that does not exist, as on a first run,
    // simply gives false.
    std::error_code error;
    return std::filesystem::is_symlink(path, error);
}

bool writeAllLevels(FILE* data, FILE* index, int32_t lastLevel) {
    // The offset is global and outlives a run, so it goes back to zero for the new data file.
    g_level_write_offset = 0;
    CtlLevelData* level = CtlLevelData::getInstance();
    // With lastLevel 0 or less the loop is skipped and the run counts as written, with nothing
    // encoded.
    for (int32_t id = 1; id <= lastLevel; ++id) {
        level->initLvMesById(id);
        if (level_encode(id, data, index) != 0) return false;
    }
    return true;
}

}  // namespace

std::string levelDataFileName(int32_t levelType) { return "levels" + std::to_string(levelType) + ".png"; }
std::string levelIndexFileName(int32_t levelType) { return "levelsIndex" + std::to_string(levelType) + ".png"; }

int level_decode_process(int32_t lvId) {
    CtlLevelData* level = CtlLevelData::getInstance();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::string dataName = levelDataFileName(M3GVar::_levelType);
    std::string indexName = levelIndexFileName(M3GVar::_levelType);
    // Data and index must come from the same pair, so one missing file replaces both names.
    if (!files.isFileExist(dataName) || !files.isFileExist(indexName)) {
        dataName = LEVEL_DATA_FILE_DEFAULT;
        indexName = LEVEL_INDEX_FILE_DEFAULT;
    }
    // level_decode takes a uint16_t, so larger ids must stop here: 65537 would be cast to 1 and
    // ask for the wrong level.
    if (lvId <= 0 || lvId > UINT16_MAX) {
        engine::Log::format(engine::LogLevel::Error, kLogTag, "level %d not loaded: no such level", lvId);
        level->freeMemory();
        return 0;
    }
    const engine::Data data = files.getDataFromFile(dataName, kMaxLevelFileBytes);
    const engine::Data index = files.getDataFromFile(indexName, kMaxLevelFileBytes);
    if (data.isNull() || index.isNull()) {
        engine::Log::format(engine::LogLevel::Error, kLogTag, "level %d not loaded: no level files %s and %s", lvId,
                            dataName.c_str(), indexName.c_str());
        level->freeMemory();
        return 0;
    }
    if (level_decode(static_cast<uint16_t>(lvId), data.getBytes(), data.getSize(), index.getBytes(), index.getSize()) ==
        0) {
        level->setLevelData(&g_level_cfg);
    } else {
        level->freeMemory();
    }
    return 0;
}

int level_encode_process() {
    const std::string resources = engine::UserDefault::getInstance().getStringForKey("gameResourcesPath", "");
    // The file names are appended directly, so the directory has to end with a slash.
    const std::string dir =
        resources.empty() ? engine::FileUtils::getInstance().getWritablePath() : resources + "/levelszip/";
    return level_encode_files(dir + LEVEL_DATA_FILE_DEFAULT, dir + LEVEL_INDEX_FILE_DEFAULT, LEVEL_MAX_ID);
}

int level_encode_files(const std::string& dataPath, const std::string& indexPath, int32_t lastLevel) {
    const std::string dataTemp = dataPath + ".tmp";
    const std::string indexTemp = indexPath + ".tmp";
    // Checked before anything is created, so a refusal leaves no temporary files. A rename onto a
    // link would replace the link itself, not the file it points to.
    for (const std::string& target : {dataPath, indexPath}) {
        if (isLink(target)) {
            engine::Log::format(engine::LogLevel::Error, kLogTag, "refusing to write %s: it is a symbolic link",
                                target.c_str());
            return -1;
        }
    }
    bool written = false;
    bool opened = false;
    {
        FilePtr data = createForWriting(dataTemp);
        FilePtr index = data ? createForWriting(indexTemp) : nullptr;
        opened = data && index;
        if (opened) {
            written = writeAllLevels(data.get(), index.get(), lastLevel);
            // Buffered bytes may fail to reach the disk only now, so the flush results count too.
            // The single & runs both flushes even when the first fails.
            written = (std::fflush(data.get()) == 0) & (std::fflush(index.get()) == 0) & written;
        }
    }
    if (!opened) {
        // Only what this call created goes; a link planted at a temporary name stays as it was.
        std::error_code error;
        for (const std::string& temp : {dataTemp, indexTemp}) {
            if (!isLink(temp)) std::filesystem::remove(temp, error);
        }
        return -1;
    }
    std::error_code error;
    // Both streams were closed at the end of the block above, so the renames act on finished
    // files.
    if (written) {
        std::filesystem::rename(dataTemp, dataPath, error);
        if (!error) std::filesystem::rename(indexTemp, indexPath, error);
        engine::FileUtils::getInstance().noteFilesChanged();
        if (!error) return 0;
        // Logged before the clean-up, because remove overwrites error.
        engine::Log::format(engine::LogLevel::Error, kLogTag, "cannot replace the level files: %s",
                            error.message().c_str());
    }
    // Removing a name that was already renamed away is not an error, so both can be tried.
    std::filesystem::remove(dataTemp, error);
    std::filesystem::remove(indexTemp, error);
    return -1;
}
