#pragma once
// Unpacks a zip archive into the directory that holds it, entry by entry, then deletes the
// archive. Every entry must land inside that directory: absolute names, ".." components,
// backslash forms and links fail the unpacking (what was unpacked before stays). A file entry
// whose parent directories the archive does not list gets them created. The password is handed
// to the reader only and never logged.
#include <string>

namespace kestrow {

class KestrowZipUnpacker {
public:
    // The bytes of an entry name the reader accepts; a longer name fails the unpacking.
    static constexpr size_t kNameBufferSize = 1024;

    static bool unpack(const std::string& zipPath, const std::string& password);
};

}  // namespace kestrow
