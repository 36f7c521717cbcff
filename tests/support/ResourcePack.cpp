#include "ResourcePack.h"

#include <fstream>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

namespace testsupport {

namespace fs = std::filesystem;

ResourcePack::ResourcePack(fs::path root, std::string key) : root_(std::move(root)), key_(std::move(key)) {}

void ResourcePack::store(const std::string& physical, const std::string& bytes) const {
    const fs::path file = root_ / physical;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void ResourcePack::plain(const std::string& name, const std::string& bytes) const { store(name, bytes); }

void ResourcePack::renamed(const std::string& name, const std::string& physical, const std::string& bytes) {
    paths_[name] = physical;
    store(physical, bytes);
}

void ResourcePack::enciphered(const std::string& name, const std::string& bytes) {
    decode_[name] = true;
    store(name, encipher(bytes, key_));
}

void ResourcePack::renamedEnciphered(const std::string& name, const std::string& physical, const std::string& bytes) {
    paths_[name] = physical;
    enciphered(physical, bytes);
}

void ResourcePack::writeIndexWithKey(const std::string& key) const {
    nlohmann::json index = {{"path", nlohmann::json::object()}, {"decode", nlohmann::json::object()}, {"version", 3}};
    for (const auto& [name, physical] : paths_) index["path"][name] = {{"fileName", physical}};
    for (const auto& [physical, marked] : decode_) index["decode"][physical] = marked ? 1 : 0;
    store(kIndexFile, encipher(index.dump(), key));
}

void ResourcePack::packFolder(const fs::path& from, const fs::path& to, const std::string& key,
                              const std::set<std::string>& keepPlain) {
    ResourcePack pack(to, key);
    int layouts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), from).generic_string();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (keepPlain.count(name) != 0) {
            pack.plain(name, bytes);
        } else if (name.rfind("layouts/", 0) == 0) {
            pack.renamedEnciphered(name, "packed/" + std::to_string(++layouts) + ".bin", bytes);
        } else {
            pack.enciphered(name, bytes);
        }
    }
    pack.writeIndex();
}

// The stream cipher of the pack: RC4's key schedule, then an output loop whose index starts at 0
// and whose j goes on from the key schedule.
std::string ResourcePack::encipher(std::string bytes, const std::string& key) {
    unsigned char state[256];
    for (int i = 0; i < 256; ++i) state[i] = static_cast<unsigned char>(i);
    int j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + state[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xff;
        std::swap(state[i], state[j]);
    }
    for (size_t n = 0; n < bytes.size(); ++n) {
        const int i = static_cast<int>(n & 0xff);
        j = (j + state[i]) & 0xff;
        std::swap(state[i], state[j]);
        bytes[n] = static_cast<char>(bytes[n] ^ state[(state[i] + state[j]) & 0xff]);
    }
    return bytes;
}

}  // namespace testsupport
