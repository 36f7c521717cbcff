#pragma once
// Reads a zip archive entry by entry over libzip: open, global information, the current entry's
// information, open it (with or without a password; traditional PKWARE and AES both work), read
// it in chunks, close it, move to the next entry, close the archive.
#include <cstddef>
#include <cstdint>
#include <string>

struct zip;
struct zip_file;

namespace engine::archive {

// Negative codes are failures; readCurrentEntry hands them back in place of a byte count.
enum ZipResult : int {
    ZIP_RESULT_OK = 0,
    ZIP_RESULT_END_OF_LIST = -100,
    ZIP_RESULT_ERROR = -1,            // not open, no entry open, or libzip failed
    ZIP_RESULT_BAD_ARCHIVE = -2,      // not a zip archive, or damaged
    ZIP_RESULT_BAD_PASSWORD = -3,     // password missing or wrong
    ZIP_RESULT_UNSUPPORTED = -4,      // compression or encryption libzip cannot read
    ZIP_RESULT_CRC_ERROR = -5,        // the entry's data does not match its checksum
    ZIP_RESULT_NAME_TOO_LONG = -6,    // the name does not fit the caller's buffer
};

struct ZipGlobalInfo {
    uint64_t entryCount = 0;
};

struct ZipEntryInfo {
    std::string name;  // whole, as the archive names it
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    bool isDirectory = false;  // the name ends in "/"
    bool isLink = false;       // a symbolic link by its Unix mode
    bool isEncrypted = false;
};

class ZipReader {
public:
    ZipReader() = default;
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Opens the archive and moves to its first entry.
    ZipResult open(const std::string& path);
    // The same over bytes in memory (copied).
    ZipResult openMemory(const void* bytes, size_t size);
    void close();
    bool isOpen() const { return archive_ != nullptr; }

    ZipResult getGlobalInfo(ZipGlobalInfo& info) const;
    ZipResult getCurrentEntryInfo(ZipEntryInfo& info) const;
    // Copies the current name with its terminating zero into the buffer. nameLength gets the
    // name's length in bytes in every case; a name that does not fit leaves the buffer empty
    // and gives ZIP_RESULT_NAME_TOO_LONG.
    ZipResult getCurrentEntryName(char* buffer, size_t bufferSize, size_t& nameLength) const;

    ZipResult openCurrentEntry();
    // An empty password opens the entry without one.
    ZipResult openCurrentEntry(const std::string& password);
    // Bytes read into the buffer, 0 at the end of the entry, or a negative ZipResult. A wrong
    // password that slipped past the password check ends in an error here (a checksum or
    // inflate failure).
    int64_t readCurrentEntry(void* buffer, size_t size);
    ZipResult closeCurrentEntry();

    ZipResult goToFirstEntry();
    // ZIP_RESULT_END_OF_LIST after the last entry.
    ZipResult goToNextEntry();

private:
    ZipResult adopt(struct zip* archive);
    ZipResult currentEntry(uint64_t& index) const;
    ZipResult checkOpenable(uint64_t index, bool withPassword) const;

    struct zip* archive_ = nullptr;
    struct zip_file* entry_ = nullptr;
    uint64_t entryCount_ = 0;
    uint64_t current_ = 0;
    std::string memory_;
};

}  // namespace engine::archive
