/*
 * Judges an entry in two stages. checkEntryName looks only at the text and the link flag and
 * reports the first rule broken; destinationFor runs it before asking the file system, then
 * compares resolved paths. Nothing is created or kept, so its answer describes the disk as it was
 * during the call.
 */
#include "engine/archive/ZipPathGuard.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine::archive {
namespace {

bool hasParentComponent(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        // Only a whole component counts: "a/../b" is refused, "a..b" is not.
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool hasControlByte(std::string_view name) {
    for (char c : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // bytes without this cast.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return true;
    }
    return false;
}

bool startsWithDriveLetter(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// True when path equals root or lies below it, compared component by component.
bool isWithin(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto rootEnd = root.end();
    // "/data/out/" ends in an empty component that "/data/out/a" does not have, so it is left out
    // of the comparison.
    if (!root.empty() && root.filename().empty()) --rootEnd;  // a trailing separator
    auto [rootStop, pathStop] = std::mismatch(root.begin(), rootEnd, path.begin(), path.end());
    // All of root must be matched. By components "/data/out2" is not inside "/data/out", though a
    // string prefix test would say so.
    return rootStop == rootEnd;
}

}  // namespace

EntryNameVerdict ZipPathGuard::checkEntryName(std::string_view name, bool isLink) {
    // Must come first, since front() below needs at least one character.
    if (name.empty()) return EntryNameVerdict::Empty;
    if (isLink) return EntryNameVerdict::Link;
    if (hasControlByte(name)) return EntryNameVerdict::ControlCharacter;
    if (name.find('\\') != std::string_view::npos) return EntryNameVerdict::Backslash;
    if (name.front() == '/') return EntryNameVerdict::Absolute;
    if (startsWithDriveLetter(name)) return EntryNameVerdict::DriveLetter;
    if (hasParentComponent(name)) return EntryNameVerdict::ParentComponent;
    return EntryNameVerdict::Accepted;
}

std::string ZipPathGuard::destinationFor(const std::string& directory, std::string_view name, bool isLink) {
    // An empty directory would turn "/" + name into a path from the file system's root.
    if (directory.empty() || checkEntryName(name, isLink) != EntryNameVerdict::Accepted) return {};
    std::string destination = directory + "/" + std::string(name);
    std::error_code error;
    std::filesystem::path root = std::filesystem::weakly_canonical(directory, error);
    if (error) return {};
    // weakly_canonical resolves the part that exists and normalises the rest, so the entry need
    // not be on disk yet.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(destination, error);
    if (error || !isWithin(resolved, root)) return {};
    // The path goes back as the caller spelled it; the resolved form serves only the comparison.
    return destination;
}

const char* ZipPathGuard::describe(EntryNameVerdict verdict) {
    switch (verdict) {
        case EntryNameVerdict::Accepted: return "accepted";
        case EntryNameVerdict::Empty: return "empty name";
        case EntryNameVerdict::Absolute: return "absolute path";
        case EntryNameVerdict::ParentComponent: return "\"..\" component";
        case EntryNameVerdict::Backslash: return "backslash";
        case EntryNameVerdict::DriveLetter: return "drive letter";
        case EntryNameVerdict::ControlCharacter: return "control character";
        case EntryNameVerdict::Link: return "link entry";
    }
    return "?";
}

}  // namespace engine::archive
