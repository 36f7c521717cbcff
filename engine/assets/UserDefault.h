#pragma once
// The settings store: typed values under string keys, with a default for an absent key (a key
// holding "" is present). Values are kept as text, so a key read as another type than it was
// written converts the text: "true" is the only true bool, numbers read their leading digits
// (ints saturate), anything else reads as 0.
//
// The store lives in one file, "UserDefault.json", in the writable directory (taken when the
// store is first used). The first change in a frame posts one flush to the engine-thread queue,
// which the director drains at the end of the frame, so the file is rewritten once per frame
// that changed something; flush() writes at once (call it on pause and before exit; exit also
// flushes from an atexit handler). Writes are atomic: a crash loses at most the changes of the
// current frame, never the file. A missing or corrupt file loads as an empty store with a log
// line; a corrupt one is kept beside it as "UserDefault.json.corrupt" (later ones as
// ".corrupt.1", ".corrupt.2", ..., so no copy is lost). A file over 16 MiB is not read.
//
// Safe to use from any thread.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "engine/base/Data.h"

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.json";

    static UserDefault& getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    int64_t getInteger64ForKey(const std::string& key, int64_t defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    // The default also when the stored text is not a byte dump.
    Data getDataForKey(const std::string& key, const Data& defaultValue = Data());

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setInteger64ForKey(const std::string& key, int64_t value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void setDataForKey(const std::string& key, const Data& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Writes pending changes now; false when the file could not be written (the changes stay
    // pending and the next change or flush tries again).
    bool flush();

    // Tests: the full path of the store file.
    std::string getFilePath();
    // Tests: drop the in-memory state, unsaved changes included, and read the file again on
    // next use, as a restart after a crash would.
    void reload();
    // Tests: drop the in-memory state and keep the store in this directory from now on.
    void setDirectory(const std::string& directory);
    // Tests: drop the in-memory state and the directory (the writable path is taken again).
    void reset();

private:
    UserDefault() = default;
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // Callers hold mutex_.
    void ensureLoaded();
    void load();
    const std::string* find(const std::string& key);
    void store(const std::string& key, std::string text);
    bool writeFile();
    void dropState();

    void set(const std::string& key, std::string text);
    void requestEndOfFrameFlush();
    void flushAtEndOfFrame(uint64_t ticket);
    void forgetTicket(uint64_t ticket);

    std::mutex mutex_;
    std::map<std::string, std::string> values_;
    std::string directory_;
    std::string path_;
    bool loaded_ = false;
    bool dirty_ = false;
    // The id of the flush task waiting in the engine-thread queue, 0 when none is.
    std::atomic<uint64_t> pendingTicket_{0};
    std::atomic<uint64_t> lastTicket_{0};
};

}  // namespace engine
