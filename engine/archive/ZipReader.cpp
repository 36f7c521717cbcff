/*
 * Wraps a libzip archive in a cursor over entry indices, with at most one entry open for reading.
 * open and openMemory first close what was there, then hand the new handle to adopt, which places
 * the cursor on index 0. Moving the cursor closes the open entry, and current_ equal to
 * entryCount_ means past the end. Errors from libzip pass through resultFor, so callers see
 * ZipResult codes.
 */
#include "engine/archive/ZipReader.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstring>

namespace engine::archive {
namespace {

ZipResult resultFor(int libzipError) {
    switch (libzipError) {
        case ZIP_ER_OK: return ZIP_RESULT_OK;
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD: return ZIP_RESULT_BAD_PASSWORD;
        case ZIP_ER_COMPNOTSUPP:
        case ZIP_ER_ENCRNOTSUPP:
        case ZIP_ER_OPNOTSUPP: return ZIP_RESULT_UNSUPPORTED;
        case ZIP_ER_CRC: return ZIP_RESULT_CRC_ERROR;
        case ZIP_ER_NOZIP:
        case ZIP_ER_INCONS:
        case ZIP_ER_ZLIB:
        case ZIP_ER_COMPRESSED_DATA:
        case ZIP_ER_EOF: return ZIP_RESULT_BAD_ARCHIVE;
        default: return ZIP_RESULT_ERROR;
    }
}

bool isUnixLink(zip_t* archive, uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // The upper 16 bits hold the Unix mode only when the entry was made on a Unix system. Mode
    // 0120777, for example, has the type bits 0120000, which is S_IFLNK.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

}  // namespace

ZipReader::~ZipReader() { close(); }

ZipResult ZipReader::open(const std::string& path) {
    close();
    int error = ZIP_ER_OK;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) return error == ZIP_ER_NOENT || error == ZIP_ER_OPEN ? ZIP_RESULT_ERROR : resultFor(error);
    return adopt(archive);
}

ZipResult ZipReader::openMemory(const void* bytes, size_t size) {
    close();
    memory_.assign(static_cast<const char*>(bytes), size);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the bytes. The source reads straight from memory_, so memory_
    // must not change until the archive is discarded.
    zip_source_t* source = zip_source_buffer_create(memory_.data(), memory_.size(), 0, &error);
    zip_t* archive = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    ZipResult result = resultFor(zip_error_code_zip(&error));
    zip_error_fini(&error);
    if (archive == nullptr) {
        // zip_open_from_source takes over the source only when it succeeds, so after a failure it
        // is still ours to free.
        if (source != nullptr) zip_source_free(source);
        memory_.clear();
        // Without an archive the call must not report success, even if no error code was recorded.
        return result == ZIP_RESULT_OK ? ZIP_RESULT_ERROR : result;
    }
    return adopt(archive);
}

// Takes ownership of the handle: it is either stored in archive_ or discarded here, so callers
// must not free it.
ZipResult ZipReader::adopt(zip_t* archive) {
    zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) {
        zip_discard(archive);
        return ZIP_RESULT_BAD_ARCHIVE;
    }
    archive_ = archive;
    entryCount_ = static_cast<uint64_t>(count);
    current_ = 0;
    return ZIP_RESULT_OK;
}

// The order matters: the entry reads through the archive, and the archive may read from memory_,
// so they go in that order. Calling it on a closed reader does nothing harmful, which lets both
// open methods and the destructor call it unconditionally.
void ZipReader::close() {
    closeCurrentEntry();
    if (archive_ != nullptr) zip_discard(archive_);
    archive_ = nullptr;
    entryCount_ = 0;
    current_ = 0;
    memory_.clear();
}

ZipResult ZipReader::getGlobalInfo(ZipGlobalInfo& info) const {
    if (archive_ == nullptr) return ZIP_RESULT_ERROR;
    info.entryCount = entryCount_;
    return ZIP_RESULT_OK;
}

// Shared guard for the methods that work on the current entry; index is written only on
// ZIP_RESULT_OK.
ZipResult ZipReader::currentEntry(uint64_t& index) const {
    if (archive_ == nullptr) return ZIP_RESULT_ERROR;
    if (current_ >= entryCount_) return ZIP_RESULT_END_OF_LIST;
    index = current_;
    return ZIP_RESULT_OK;
}

ZipResult ZipReader::getCurrentEntryInfo(ZipEntryInfo& info) const {
    uint64_t index = 0;
    if (ZipResult result = currentEntry(index); result != ZIP_RESULT_OK) return result;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0) {
        return resultFor(zip_error_code_zip(zip_get_error(archive_)));
    }
    info.name = stat.name;
    // A size the archive does not supply is reported as 0, so 0 does not prove that the entry is
    // empty.
    info.compressedSize = (stat.valid & ZIP_STAT_COMP_SIZE) != 0 ? stat.comp_size : 0;
    info.uncompressedSize = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
    info.isDirectory = !info.name.empty() && info.name.back() == '/';
    info.isLink = isUnixLink(archive_, index);
    info.isEncrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE;
    return ZIP_RESULT_OK;
}

ZipResult ZipReader::getCurrentEntryName(char* buffer, size_t bufferSize, size_t& nameLength) const {
    uint64_t index = 0;
    if (ZipResult result = currentEntry(index); result != ZIP_RESULT_OK) return result;
    const char* name = zip_get_name(archive_, index, 0);
    if (name == nullptr) return resultFor(zip_error_code_zip(zip_get_error(archive_)));
    nameLength = std::strlen(name);
    // With >= there is room for the terminating zero: an 8-byte name needs a buffer of 9. A null
    // buffer can be used to ask for the length alone.
    if (buffer == nullptr || nameLength >= bufferSize) {
        if (buffer != nullptr && bufferSize > 0) buffer[0] = '\0';
        return ZIP_RESULT_NAME_TOO_LONG;
    }
    std::memcpy(buffer, name, nameLength + 1);
    return ZIP_RESULT_OK;
}

ZipResult ZipReader::openCurrentEntry() { return openCurrentEntry(std::string()); }

// Answers what libzip would refuse before asking it: some of its refusals (an encrypted entry
// of an unknown method opened without a password) leak the reading chain they had built.
ZipResult ZipReader::checkOpenable(uint64_t index, bool withPassword) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, index, 0, &stat) != 0) return resultFor(zip_error_code_zip(zip_get_error(archive_)));
    // The 0 asks whether libzip can decompress the method, not whether it can compress with it.
    if ((stat.valid & ZIP_STAT_COMP_METHOD) != 0 && !zip_compression_method_supported(stat.comp_method, 0)) {
        return ZIP_RESULT_UNSUPPORTED;
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
        // Checked before the password, so an entry that no password could open is reported as
        // unsupported.
        if (!zip_encryption_method_supported(stat.encryption_method, 0)) return ZIP_RESULT_UNSUPPORTED;
        if (!withPassword) return ZIP_RESULT_BAD_PASSWORD;
    }
    return ZIP_RESULT_OK;
}

ZipResult ZipReader::openCurrentEntry(const std::string& password) {
    uint64_t index = 0;
    if (ZipResult result = currentEntry(index); result != ZIP_RESULT_OK) return result;
    // Closed before the checks, so when opening fails no entry is open and reads return an error
    // rather than the former entry's data.
    closeCurrentEntry();
    if (ZipResult result = checkOpenable(index, !password.empty()); result != ZIP_RESULT_OK) return result;
    entry_ = password.empty() ? zip_fopen_index(archive_, index, 0)
                              : zip_fopen_index_encrypted(archive_, index, 0, password.c_str());
    if (entry_ == nullptr) {
        ZipResult result = resultFor(zip_error_code_zip(zip_get_error(archive_)));
        // The message stays on the archive handle until cleared, and would otherwise still be
        // there for later calls to find.
        zip_error_clear(archive_);
        return result == ZIP_RESULT_OK ? ZIP_RESULT_ERROR : result;
    }
    return ZIP_RESULT_OK;
}

int64_t ZipReader::readCurrentEntry(void* buffer, size_t size) {
    if (entry_ == nullptr) return ZIP_RESULT_ERROR;
    // May deliver fewer bytes than asked for, so callers read on until they get 0.
    zip_int64_t count = zip_fread(entry_, buffer, size);
    if (count >= 0) return count;
    ZipResult result = resultFor(zip_error_code_zip(zip_file_get_error(entry_)));
    // ZIP_RESULT_OK is 0, which a caller would take for the end of the entry, so a failed read
    // must become a negative code.
    return result == ZIP_RESULT_OK ? ZIP_RESULT_ERROR : result;
}

ZipResult ZipReader::closeCurrentEntry() {
    if (entry_ == nullptr) return ZIP_RESULT_OK;
    int error = zip_fclose(entry_);
    // zip_fclose releases the handle even when it returns an error, so the pointer is dropped in
    // both cases.
    entry_ = nullptr;
    return error == 0 ? ZIP_RESULT_OK : resultFor(error);
}

ZipResult ZipReader::goToFirstEntry() {
    if (archive_ == nullptr) return ZIP_RESULT_ERROR;
    closeCurrentEntry();
    current_ = 0;
    // An empty archive opens without error; the end of the list shows up here or when the current
    // entry is used.
    return entryCount_ == 0 ? ZIP_RESULT_END_OF_LIST : ZIP_RESULT_OK;
}

ZipResult ZipReader::goToNextEntry() {
    if (archive_ == nullptr) return ZIP_RESULT_ERROR;
    closeCurrentEntry();
    // With 3 entries, a move from index 2 sets current_ to 3. Further calls stay there, and
    // currentEntry answers ZIP_RESULT_END_OF_LIST until goToFirstEntry or a new open.
    if (current_ + 1 >= entryCount_) {
        current_ = entryCount_;
        return ZIP_RESULT_END_OF_LIST;
    }
    ++current_;
    return ZIP_RESULT_OK;
}

}  // namespace engine::archive
