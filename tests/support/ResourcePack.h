#pragma once
// Builds a resource pack in a test's asset folder: files stored as they are, files stored under
// another name (listed under "path" of the index), files stored enciphered (listed under
// "decode"), and the enciphered index "bin/Data/mainData" itself.
//
// The cipher here is written apart from the reader's, from the format's description, so a fault
// in either shows as a mismatch; the known-answer bytes below were computed outside both.
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace testsupport {

class ResourcePack {
public:
    static constexpr const char* kIndexFile = "bin/Data/mainData";
    // The first 16 bytes of the keystream for the key "com.marlowen.test".
    static constexpr unsigned char kKnownKeystream[16] = {234, 177, 123, 197, 235, 8,  157, 42,
                                                          63,  23,  78,  102, 254, 193, 208, 188};

    // root: the asset folder (served as "assets/"); key: the package name the pack is made for.
    ResourcePack(std::filesystem::path root, std::string key);

    // The file as stored, under its own name; not in the index.
    void plain(const std::string& name, const std::string& bytes) const;
    // The resource `name` stored under `physical`, as it is.
    void renamed(const std::string& name, const std::string& physical, const std::string& bytes);
    // The file stored enciphered under its own name and marked.
    void enciphered(const std::string& name, const std::string& bytes);
    // The resource `name` stored enciphered under `physical`.
    void renamedEnciphered(const std::string& name, const std::string& physical, const std::string& bytes);
    // Writes the index, enciphered with the pack's key (or another one).
    void writeIndex() const { writeIndexWithKey(key_); }
    void writeIndexWithKey(const std::string& key) const;

    // A copy of a whole asset folder as a pack: every file enciphered and marked, the layouts
    // stored under numbered names, all but the files named in `keepPlain`.
    static void packFolder(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& key,
                           const std::set<std::string>& keepPlain);

    static std::string encipher(std::string bytes, const std::string& key);

private:
    void store(const std::string& physical, const std::string& bytes) const;

    std::filesystem::path root_;
    std::string key_;
    std::map<std::string, std::string> paths_;
    std::map<std::string, bool> decode_;
};

}  // namespace testsupport
