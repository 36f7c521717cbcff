#pragma once
// Writes small zip archives for tests with libzip: files, directories and links, stored or
// deflated, plain or encrypted with traditional PKWARE or AES-256.
#include <string>
#include <vector>

namespace testsupport {

struct ZipFixtureEntry {
    enum class Kind { File, Directory, Link };
    enum class Encryption { None, TraditionalPkware, Aes256 };

    std::string name;
    std::string content;  // a link's target
    Kind kind = Kind::File;
    Encryption encryption = Encryption::None;
    std::string password;
    bool stored = false;  // no compression

    static ZipFixtureEntry file(std::string name, std::string content);
    static ZipFixtureEntry directory(std::string name);
    static ZipFixtureEntry link(std::string name, std::string target);
    ZipFixtureEntry encrypted(Encryption method, std::string password) &&;
    ZipFixtureEntry uncompressed() &&;
};

// Entries are written in the given order. False (and the reason in error) when libzip refuses.
bool writeZipFixture(const std::string& path, const std::vector<ZipFixtureEntry>& entries,
                     std::string* error = nullptr);

}  // namespace testsupport
