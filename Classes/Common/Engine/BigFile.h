#pragma once
// The reader of the resource pack: an enciphered index ("bin/Data/mainData", found through the
// search paths) that renames resources ("path") and marks files stored enciphered ("decode").
// It opens nothing itself: the file utilities call it while they resolve a name (mapping) and
// while they read a file (deciphering), once getInstance() has created it. A resource the index
// does not list is found and read as without the pack.
//
// The cipher key is the application's package name, asked of the platform once at creation and
// never logged. The reader stays inert (maps nothing, deciphers nothing) when the index is
// missing, when it does not parse after deciphering (another key gives that), and when the
// platform reports no package name.
//
// Threads: the engine thread and the image-loading thread both read through it. After creation
// the index, the prefix and the key are only read; the decoded-data cache (created disabled) is
// guarded by one mutex, and each cache lookup copies into the caller's buffer under it.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/base/Ref.h"
#include "json/Json.h"

class BigFile : public engine::Ref {
public:
    static constexpr const char* kIndexFile = "bin/Data/mainData";

    static BigFile* s_sharedBigFile;
    // True once the shared reader exists; the file utilities consult it only then.
    static bool inited;

    // The shared reader, created on the first call with the cache disabled; the first call also
    // plugs it into the file utilities.
    static BigFile* getInstance();
    // Replaces the shared reader with a new one (getInstance() uses a disabled cache).
    static BigFile* createInstance(bool cacheEnabled);
    // Unplugs and drops the shared reader (tests and the end of a run).
    static void destroyInstance();

    explicit BigFile(bool cacheEnabled);
    ~BigFile() override;

    // Name mapping: rewrites the directory and file name of a candidate location in place when
    // the index lists the resource, else leaves both as they are.
    void targetFileNameFromDirAndFile(std::string& directory, std::string& fileName) const;
    // Whether the index renames any resource (else the mapping leaves every name as it is).
    bool mapsNames() const;
    // True when the file at the full path is stored enciphered.
    bool needDecode(const std::string& fullPath) const;
    // Deciphers (and, being its own inverse, enciphers) the buffer in place; each call starts the
    // keystream afresh, so every file is deciphered from its first byte on its own.
    void rc4_crypt(unsigned char* buffer, int64_t length) const;

    // The cached bytes of the file, copied into out; false (out untouched) when not cached or
    // while the cache is disabled.
    bool getDataFromCache(const std::string& fullPath, std::vector<unsigned char>& out) const;
    // Keeps a copy of deciphered bytes; nothing while the cache is disabled.
    void saveDataToCache(const std::string& fullPath, const unsigned char* bytes, int64_t length);
    void clearDataCache();

    // The file utilities' read hook: a cached copy, or the bytes as stored, deciphered (and
    // offered to the cache) when the file is marked. A read that stops short is handed back as
    // it is, not deciphered.
    static bool readThroughPack(const std::string& fullPath, const engine::FileUtils::RawFileReader& readRaw,
                                std::vector<unsigned char>& out);

    static std::string _getAndroidPackageName();
    static std::string _getIOSAppId() { return ""; }

    bool isIndexPresent() const { return indexPresent_; }
    bool isIndexLoaded() const { return indexLoaded_; }
    const std::string& getPackPrefix() const { return packPrefix_; }
    bool isCacheEnabled() const { return cacheEnabled_; }
    size_t cachedFileCount() const;

private:
    // The cache key of a full path: its last path component.
    static std::string cacheKey(const std::string& fullPath);
    void readIndex();

    bool indexPresent_ = false;
    bool indexLoaded_ = false;
    std::string packPrefix_;
    std::string indexPath_;
    std::string cipherKey_;
    json11::Json indexRoot_;
    json11::Json pathMap_;
    json11::Json decodeMap_;
    bool cacheEnabled_;
    mutable std::mutex cacheMutex_;
    std::map<std::string, std::vector<unsigned char>> cache_;
};
