/*
 * Builds a zip archive with libzip from a list of entry descriptions. Each entry is first added,
 * which yields its index, and then configured through that index for link mode, compression and
 * encryption. The archive is written out when it is closed, and a failure on the way discards it.
 */
#include "ZipFixture.h"

#include <sys/stat.h>
#include <zip.h>

namespace testsupport {
namespace {

// The message belongs to the archive, so it is copied before zip_discard frees both.
bool fail(zip_t* archive, std::string* error) {
    if (error != nullptr) *error = zip_strerror(archive);
    zip_discard(archive);
    return false;
}

zip_int64_t addEntry(zip_t* archive, const ZipFixtureEntry& entry) {
    if (entry.kind == ZipFixtureEntry::Kind::Directory) return zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    // The final 0 leaves the buffer with the caller. libzip reads it only on close, so the entry's
    // content must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    if (source == nullptr) return -1;
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    // A successful add hands the source to the archive; after a failed one it still belongs to
    // this function.
    if (index < 0) zip_source_free(source);
    return index;
}

bool configure(zip_t* archive, zip_uint64_t index, const ZipFixtureEntry& entry) {
    if (entry.kind == ZipFixtureEntry::Kind::Link) {
        // Unix modes sit in the upper 16 bits of the attributes: S_IFLNK | 0777 is 0xA1FF, stored
        // as 0xA1FF0000.
        zip_uint32_t mode = S_IFLNK | 0777;
        if (zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16) != 0) return false;
    }
    if (entry.stored && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) != 0) return false;
    if (entry.encryption == ZipFixtureEntry::Encryption::None) return true;
    zip_uint16_t method =
        entry.encryption == ZipFixtureEntry::Encryption::Aes256 ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
    return zip_file_set_encryption(archive, index, method, entry.password.c_str()) == 0;
}

}  // namespace

ZipFixtureEntry ZipFixtureEntry::file(std::string name, std::string content) {
    ZipFixtureEntry entry;
    entry.name = std::move(name);
    entry.content = std::move(content);
    return entry;
}

ZipFixtureEntry ZipFixtureEntry::directory(std::string name) {
    ZipFixtureEntry entry = file(std::move(name), "");
    entry.kind = Kind::Directory;
    return entry;
}

ZipFixtureEntry ZipFixtureEntry::link(std::string name, std::string target) {
    ZipFixtureEntry entry = file(std::move(name), std::move(target));
    entry.kind = Kind::Link;
    return entry;
}

// Callable only on a temporary or moved entry, so it chains after a factory, as in
// file(...).encrypted(...), and moves the strings along.
ZipFixtureEntry ZipFixtureEntry::encrypted(Encryption method, std::string secret) && {
    encryption = method;
    password = std::move(secret);
    return std::move(*this);
}

ZipFixtureEntry ZipFixtureEntry::uncompressed() && {
    stored = true;
    return std::move(*this);
}

bool writeZipFixture(const std::string& path, const std::vector<ZipFixtureEntry>& entries, std::string* error) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        if (error != nullptr) *error = "cannot create " + path;
        return false;
    }
    for (const auto& entry : entries) {
        zip_int64_t index = addEntry(archive, entry);
        if (index < 0 || !configure(archive, static_cast<zip_uint64_t>(index), entry)) return fail(archive, error);
    }
    // A failed zip_close leaves the archive open, so fail() can still read its error and must
    // release it.
    if (zip_close(archive) != 0) return fail(archive, error);
    return true;
}

}  // namespace testsupport
