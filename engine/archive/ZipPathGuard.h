#pragma once
// Keeps every unpacked entry inside its destination directory. An entry is refused when its name
// is empty, absolute, holds a ".." component, a backslash, a drive letter or a control byte, or
// when it is a link; the destination it resolves to, following links already on disk, must lie
// inside the destination directory.
#include <string>
#include <string_view>

namespace engine::archive {

enum class EntryNameVerdict {
    Accepted,
    Empty,
    Absolute,
    ParentComponent,
    Backslash,
    DriveLetter,
    ControlCharacter,
    Link,
};

class ZipPathGuard {
public:
    static EntryNameVerdict checkEntryName(std::string_view name, bool isLink);
    // Destination directory + "/" + name when the entry is accepted and its destination lies
    // inside the directory; empty otherwise.
    static std::string destinationFor(const std::string& directory, std::string_view name, bool isLink);
    static const char* describe(EntryNameVerdict verdict);
};

}  // namespace engine::archive
