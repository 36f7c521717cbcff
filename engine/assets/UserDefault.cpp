#include "engine/assets/UserDefault.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SettingsFile.h"
#include "engine/base/Log.h"
#include "engine/core/EngineThreadQueue.h"

namespace engine {
namespace {

constexpr const char* kTag = "UserDefault";
// The store holds a few thousand short values; a file far larger is not one of ours.
constexpr size_t kMaxFileBytes = 16u << 20;
// How many corrupt copies are kept beside the store at most.
constexpr int kMaxCorruptCopies = 1000;

// Moves the corrupt store aside under a name no earlier copy has: "<path>.corrupt", then
// "<path>.corrupt.1", ".2", ... The name kept, or "" when none could be had.
std::string keepCorruptFile(const std::string& path) {
    for (int n = 0; n < kMaxCorruptCopies; ++n) {
        const std::string kept = path + ".corrupt" + (n == 0 ? "" : "." + std::to_string(n));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return kept;
        if (errno != EEXIST) return "";
    }
    return "";
}

template <class Number>
std::string numberText(Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);  // shortest exact form
    return std::string(buffer, result.ptr);
}

// The leading number of the text, 0 when it has none (like atoll, but without overflow).
int64_t leadingInteger(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && (*first == ' ' || *first == '\t')) ++first;
    if (first != last && *first == '+') ++first;
    int64_t value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) return (first != last && *first == '-') ? INT64_MIN : INT64_MAX;
    return result.ec == std::errc() ? value : 0;
}

template <class Number>
Number leadingFloating(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && (*first == ' ' || *first == '\t')) ++first;
    if (first != last && *first == '+') ++first;
    Number value = 0;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() ? value : Number(0);
}

// The flush task carries one of these; when the task is run or dropped unrun (a cleared queue),
// the ticket goes and the store may post a new task.
class FlushTicket {
public:
    FlushTicket(uint64_t id, std::function<void(uint64_t)> onGone) : id_(id), onGone_(std::move(onGone)) {}
    FlushTicket(const FlushTicket&) = delete;
    FlushTicket& operator=(const FlushTicket&) = delete;
    ~FlushTicket() { onGone_(id_); }
    uint64_t id() const { return id_; }

private:
    uint64_t id_;
    std::function<void(uint64_t)> onGone_;
};

}  // namespace

UserDefault& UserDefault::getInstance() {
    // Never destroyed: a flush task may still sit in the engine-thread queue at exit. What the
    // exit flush uses is created first, so that it is still alive when the handler runs.
    static UserDefault* instance = [] {
        auto* store = new UserDefault();
        Log::stderrLevel();
        FileUtils::getInstance();
        // The settings file's encoder keeps shared JSON values in statics made on first use: one
        // first made by a later write would be gone before the handler's write.
        SettingsFile::encode({});
        std::atexit([] { getInstance().flush(); });
        return store;
    }();
    return *instance;
}

void UserDefault::ensureLoaded() {
    if (loaded_) return;
    const std::string directory = directory_.empty() ? FileUtils::getInstance().getWritablePath() : directory_;
    path_ = directory + kFileName;
    load();
    loaded_ = true;
}

void UserDefault::load() {
    values_.clear();
    dirty_ = false;
    FileUtils& files = FileUtils::getInstance();
    const Data data = files.getDataFromFile(path_, kMaxFileBytes);
    if (data.isNull()) {
        Log::format(LogLevel::Info, kTag, "no settings at %s; starting empty", path_.c_str());
        return;
    }
    std::string err;
    if (SettingsFile::decode(data.toString(), values_, err)) return;
    const std::string kept = keepCorruptFile(path_);
    if (kept.empty()) {
        Log::format(LogLevel::Warning, kTag, "settings file %s is corrupt (%s); starting empty, the corrupt file could not be kept",
                    path_.c_str(), err.c_str());
    } else {
        Log::format(LogLevel::Warning, kTag, "settings file %s is corrupt (%s); starting empty, the old file is kept as %s",
                    path_.c_str(), err.c_str(), kept.c_str());
    }
}

const std::string* UserDefault::find(const std::string& key) {
    ensureLoaded();
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    return text ? *text == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    if (!text) return defaultValue;
    const int64_t value = leadingInteger(*text);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

int64_t UserDefault::getInteger64ForKey(const std::string& key, int64_t defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    return text ? leadingInteger(*text) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    return text ? leadingFloating<float>(*text) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    return text ? leadingFloating<double>(*text) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

Data UserDefault::getDataForKey(const std::string& key, const Data& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string* text = find(key);
    if (!text) return defaultValue;
    std::string bytes;
    if (!SettingsFile::fromHex(*text, bytes)) {
        Log::format(LogLevel::Warning, kTag, "the value of \"%s\" is not a byte dump", key.c_str());
        return defaultValue;
    }
    return Data(bytes.data(), bytes.size());
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, value ? "true" : "false"); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, numberText(value)); }
void UserDefault::setInteger64ForKey(const std::string& key, int64_t value) { set(key, numberText(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { set(key, numberText(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, numberText(value)); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

void UserDefault::setDataForKey(const std::string& key, const Data& value) {
    set(key, SettingsFile::toHex(std::string(value.bytes().begin(), value.bytes().end())));
}

bool UserDefault::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    return find(key) != nullptr;
}

void UserDefault::set(const std::string& key, std::string text) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::string* current = find(key);
        if (current && *current == text) return;
        values_[key] = std::move(text);
        dirty_ = true;
    }
    requestEndOfFrameFlush();
}

void UserDefault::deleteValueForKey(const std::string& key) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ensureLoaded();
        if (values_.erase(key) == 0) return;
        dirty_ = true;
    }
    requestEndOfFrameFlush();
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!loaded_ || !dirty_) return true;
    return writeFile();
}

bool UserDefault::writeFile() {
    FileUtils& files = FileUtils::getInstance();
    const std::string directory = path_.substr(0, path_.rfind('/') + 1);
    if (!files.isDirectoryExist(directory) && files.isInsideWritablePath(directory)) files.createDirectory(directory);
    if (!files.writeStringToFile(SettingsFile::encode(values_), path_)) {
        Log::format(LogLevel::Error, kTag, "settings not saved to %s; they stay pending", path_.c_str());
        return false;
    }
    dirty_ = false;
    return true;
}

// Posted outside mutex_: the queue may drop a ticket (and so call back here) under its own lock.
void UserDefault::requestEndOfFrameFlush() {
    const uint64_t ticket = ++lastTicket_;
    uint64_t none = 0;
    if (!pendingTicket_.compare_exchange_strong(none, ticket)) return;  // one is already waiting
    auto holder = std::make_shared<FlushTicket>(ticket, [this](uint64_t id) { forgetTicket(id); });
    EngineThreadQueue::shared().post([this, holder] { flushAtEndOfFrame(holder->id()); });
}

void UserDefault::forgetTicket(uint64_t ticket) {
    uint64_t expected = ticket;
    pendingTicket_.compare_exchange_strong(expected, 0);
}

void UserDefault::flushAtEndOfFrame(uint64_t ticket) {
    // Changes made after this point post a task of their own.
    forgetTicket(ticket);
    flush();
}

void UserDefault::dropState() {
    values_.clear();
    loaded_ = false;
    dirty_ = false;
    path_.clear();
}

void UserDefault::reload() {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string keepDirectory = directory_;
    dropState();
    directory_ = keepDirectory;
}

void UserDefault::setDirectory(const std::string& directory) {
    std::lock_guard<std::mutex> lock(mutex_);
    dropState();
    std::error_code ec;
    std::string absolute = directory.empty() ? directory : std::filesystem::absolute(directory, ec).lexically_normal().string();
    if (!absolute.empty() && absolute.back() != '/') absolute += '/';
    directory_ = absolute;
}

void UserDefault::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    dropState();
    directory_.clear();
}

std::string UserDefault::getFilePath() {
    std::lock_guard<std::mutex> lock(mutex_);
    ensureLoaded();
    return path_;
}

}  // namespace engine
