/*
 * Connects a pack reader to the file utilities through hooks and answers them from an index read
 * once in the constructor. A name lookup passes through mapThroughPack to the path map; a read
 * passes through readThroughPack to the cache, then to the raw reader and, for marked files, to
 * the cipher. The hooks are plain functions that find the reader through the shared pointer and
 * the inited flag, which createInstance sets last and destroyInstance clears first.
 */
#include "Common/Engine/BigFile.h"

#include <array>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "platform/EngineHelper.h"

namespace {

constexpr const char* kTag = "BigFile";
// The length of the asset root "assets/" that index paths are relative to.
constexpr size_t kAssetRootLength = 7;

void mapThroughPack(std::string& directory, std::string& fileName) {
    if (BigFile::inited && BigFile::s_sharedBigFile != nullptr) {
        BigFile::s_sharedBigFile->targetFileNameFromDirAndFile(directory, fileName);
    }
}

}  // namespace

bool BigFile::readThroughPack(const std::string& fullPath, const engine::FileUtils::RawFileReader& readRaw,
                              std::vector<unsigned char>& out) {
    BigFile* reader = s_sharedBigFile;
    if (!inited || reader == nullptr || fullPath.empty()) return readRaw(fullPath, out);
    // Only deciphered bytes are stored below, so a hit skips both the raw read and the cipher.
    // Unmarked files are not stored and are read each time.
    if (reader->getDataFromCache(fullPath, out)) return true;
    const bool decode = reader->needDecode(fullPath);
    if (!readRaw(fullPath, out)) return false;
    if (decode) {
        // The cipher works in the caller's buffer, so it must run before the cache takes its copy.
        reader->rc4_crypt(out.data(), static_cast<int64_t>(out.size()));
        reader->saveDataToCache(fullPath, out.data(), static_cast<int64_t>(out.size()));
    }
    return true;
}

BigFile* BigFile::s_sharedBigFile = nullptr;
bool BigFile::inited = false;

BigFile* BigFile::getInstance() { return s_sharedBigFile != nullptr ? s_sharedBigFile : createInstance(false); }

BigFile* BigFile::createInstance(bool cacheEnabled) {
    // The old hooks must be gone before the constructor looks up and reads the new index, or that
    // lookup and read would pass through the old reader.
    destroyInstance();
    s_sharedBigFile = new BigFile(cacheEnabled);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // A reader that maps nothing stays out of name lookups: with a mapping hook set, the file
    // utilities must take every write anywhere as a change of what a lookup answers.
    if (s_sharedBigFile->mapsNames()) files.setPathMappingHook(&mapThroughPack);
    files.setFileReadHook(&readThroughPack);
    files.setAssetReadHook(&readThroughPack);
    inited = true;
    return s_sharedBigFile;
}

// Does nothing without a reader. The flag and the hooks go before the release, so that no later
// file call is led to a reader that is gone; the release gives back the reference that new
// created.
void BigFile::destroyInstance() {
    if (s_sharedBigFile == nullptr) return;
    inited = false;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setPathMappingHook(nullptr);
    files.setFileReadHook(nullptr);
    files.setAssetReadHook(nullptr);
    s_sharedBigFile->release();
    s_sharedBigFile = nullptr;
}

std::string BigFile::_getAndroidPackageName() { return platform::EngineHelper::getPackageName(); }

BigFile::BigFile(bool cacheEnabled) : cacheEnabled_(cacheEnabled) {
    indexPath_ = engine::FileUtils::getInstance().fullPathForFilename(kIndexFile);
    if (indexPath_.empty()) return;
    cipherKey_ = _getAndroidPackageName();
    if (cipherKey_.empty()) {
        // The key schedule needs at least one key byte.
        engine::Log::write(engine::LogLevel::Warning, kTag,
                           "the platform reports no package name: the resource pack is disabled");
        indexPath_.clear();
        return;
    }
    indexPresent_ = true;
    // What stands before the index name in its resolved path: "assets/bin/Data/mainData" gives
    // "assets/". needDecode cuts this much off a full path to get the index's key.
    packPrefix_ = indexPath_.substr(0, indexPath_.find(kIndexFile));
    // Comes after the key is set, because the index itself is deciphered with it.
    readIndex();
}

BigFile::~BigFile() { clearDataCache(); }

// Deciphers a copy of the index and keeps its two maps. An empty file counts as one that does not
// parse: the maps stay null, and looking up a key in a null Json value gives null, so nothing is
// renamed or marked.
void BigFile::readIndex() {
    engine::Data data = engine::FileUtils::getInstance().getDataFromFile(indexPath_);
    std::string text;
    if (data.getSize() > 0) text.assign(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    rc4_crypt(reinterpret_cast<unsigned char*>(text.data()), static_cast<int64_t>(text.size()));
    std::string error;
    json11::Json root = json11::Json::parse(text, error);
    if (error.empty()) {
        indexRoot_ = root;
        pathMap_ = root["path"];
        decodeMap_ = root["decode"];
    } else {
        engine::Log::format(engine::LogLevel::Warning, kTag, "the pack index %s does not parse: no resource maps",
                            indexPath_.c_str());
    }
    // Set after a failed parse too: it says that the read was tried, not that there are maps.
    indexLoaded_ = true;
}

// The index does not change after construction, so createInstance can ask this once to decide
// whether the mapping hook is needed.
bool BigFile::mapsNames() const {
    return indexPresent_ && indexLoaded_ && pathMap_.is_object() && !pathMap_.object_items().empty();
}

// The joined name without its first seven characters is the key: "assets/ui/" and "a.png" look up
// "ui/a.png". If that entry's "fileName" is "d/01", the result is the asset prefix followed by
// "d/01", split after the last slash, so the file name becomes "01".
void BigFile::targetFileNameFromDirAndFile(std::string& directory, std::string& fileName) const {
    if (!mapsNames()) return;
    const std::string joined = directory + fileName;
    // substr throws when its start lies past the end, so shorter names must return first.
    if (joined.size() < kAssetRootLength) return;
    const json11::Json& entry = pathMap_[joined.substr(kAssetRootLength)];
    if (entry.is_null()) return;
    const std::string physical = std::string(engine::FileUtils::kAssetPrefix) + entry["fileName"].string_value();
    const size_t slash = physical.rfind('/');
    // Without a slash, npos + 1 wraps to 0: the directory becomes empty and the whole name is the
    // file name.
    directory = physical.substr(0, slash + 1);
    fileName = physical.substr(slash + 1);
}

// A path without the pack's prefix is never marked. With the prefix "assets/", "assets/ui/a.png"
// asks for "ui/a.png"; an entry with any value but null marks the file, even false.
bool BigFile::needDecode(const std::string& fullPath) const {
    if (!indexPresent_) return false;
    if (!packPrefix_.empty() && fullPath.find(packPrefix_) == std::string::npos) return false;
    if (fullPath.size() < packPrefix_.size()) return false;
    return !decodeMap_[fullPath.substr(packPrefix_.size())].is_null();
}

// RC4's key schedule; the output loop differs from standard RC4 in two points that the shipped
// pack depends on: the first byte uses index 0 (not 1), and j goes on from the key schedule
// instead of starting at 0.
void BigFile::rc4_crypt(unsigned char* buffer, int64_t length) const {
    // Also keeps the modulo by the key length below from dividing by zero.
    if (cipherKey_.empty() || buffer == nullptr) return;
    std::array<unsigned char, 256> s{};
    for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
    const size_t keyLength = cipherKey_.size();
    unsigned j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<unsigned char>(cipherKey_[i % keyLength])) % 256;
        std::swap(s[i], s[j]);
    }
    for (int64_t n = 0; n < length; ++n) {
        const unsigned i = static_cast<unsigned>(n % 256);
        // m keeps the old s[i] for the swap. Afterwards s[j] is m, so the sum below adds the two
        // swapped entries; it can exceed 255 and is wrapped to stay inside the table.
        const unsigned char m = s[i];
        j = (j + m) % 256;
        s[i] = s[j];
        s[j] = m;
        buffer[n] ^= s[(m + s[i]) % 256];
    }
}

std::string BigFile::cacheKey(const std::string& fullPath) {
    const size_t slash = fullPath.rfind('/');
    return slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
}

bool BigFile::getDataFromCache(const std::string& fullPath, std::vector<unsigned char>& out) const {
    if (!cacheEnabled_) return false;
    std::lock_guard<std::mutex> lock(cacheMutex_);
    const auto it = cache_.find(cacheKey(fullPath));
    if (it == cache_.end()) return false;
    out = it->second;
    return true;
}

void BigFile::saveDataToCache(const std::string& fullPath, const unsigned char* bytes, int64_t length) {
    // Null bytes with length 0 are let through, so an empty file can be cached as well.
    if (!cacheEnabled_ || length < 0 || (bytes == nullptr && length > 0)) return;
    // Copied before the lock is taken, so the other thread waits only for the move into the map.
    // An entry under the same key is replaced.
    std::vector<unsigned char> copy(bytes, bytes + length);
    std::lock_guard<std::mutex> lock(cacheMutex_);
    cache_[cacheKey(fullPath)] = std::move(copy);
}

void BigFile::clearDataCache() {
    // A disabled cache takes no entries, so there is nothing to clear.
    if (!cacheEnabled_) return;
    std::lock_guard<std::mutex> lock(cacheMutex_);
    cache_.clear();
}

size_t BigFile::cachedFileCount() const {
    std::lock_guard<std::mutex> lock(cacheMutex_);
    return cache_.size();
}
