/*
 * Decides which log lines are wanted and delivers them to stderr and the registered sinks. The
 * threshold, the sink list and delivery share one mutex, while an atomic summary of the lowest
 * wanted level lets callers drop a line without locking. Every change to the threshold or the
 * sinks must refresh that summary through noteTakers().
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    LogLevel stderrLevel = initialStderrLevel();
    // Refers to the global that the inline check in Log::write() reads, so both see the same
    // value.
    std::atomic<int>& lowestTaken;

    // The body runs after all members are set, so the summary already reflects the environment's
    // level.
    explicit LogState(std::atomic<int>& lowest) : lowestTaken(lowest) { noteTakers(); }

    void noteTakers() {
        // Sinks have no threshold of their own, so a single one lowers the limit to Verbose. With
        // no sinks and Warning (3), an Info line (2) is dropped.
        lowestTaken.store(sinks.empty() ? static_cast<int>(stderrLevel) : static_cast<int>(LogLevel::Verbose),
                          std::memory_order_relaxed);
    }
    bool taken(LogLevel level) const {
        return static_cast<int>(level) >= lowestTaken.load(std::memory_order_relaxed);
    }

    static LogLevel initialStderrLevel() {
        const char* env = std::getenv("MARLOWEN_LOG");
        if (env == nullptr) return LogLevel::Warning;
        if (std::strcmp(env, "verbose") == 0) return LogLevel::Verbose;
        if (std::strcmp(env, "debug") == 0) return LogLevel::Debug;
        if (std::strcmp(env, "info") == 0) return LogLevel::Info;
        if (std::strcmp(env, "error") == 0) return LogLevel::Error;
        // Unknown values, including other letter case, end up here.
        return LogLevel::Warning;
    }
};

// A line nobody takes is dropped before it is formatted.
LogState& state() {
    static LogState instance(detail::lowestTakenLogLevel);
    return instance;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose: return "V";
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}

}  // namespace

void Log::writeTaken(LogLevel level, std::string_view tag, std::string_view text) {
    auto& s = state();
    // Repeats the caller's check because the first line gets through while the summary is still
    // -1; state() has just replaced it.
    if (!s.taken(level)) return;
    std::lock_guard lock(s.mutex);
    if (level >= s.stderrLevel) {
        // The views need not end in a null character, so their lengths are passed along.
        std::fprintf(stderr, "%s/%.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(text.size()), text.data());
    }
    // A line nobody keeps costs no copy.
    if (s.sinks.empty()) return;
    const LogRecord record{level, std::string(tag), std::string(text)};
    // Runs with the mutex held, so a sink must not log a wanted line or change the sinks from
    // write(): that would deadlock.
    for (LogSink* sink : s.sinks) sink->write(record);
}

void Log::format(LogLevel level, const char* tag, const char* fmt, ...) {
    if (!state().taken(level)) return;
    char buffer[4096];
    va_list args;
    va_start(args, fmt);
    // Cuts longer text to 4095 characters plus the terminator.
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    write(level, tag, buffer);
}

void Log::setStderrLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().stderrLevel = level;
    state().noteTakers();
}

LogLevel Log::stderrLevel() {
    std::lock_guard lock(state().mutex);
    return state().stderrLevel;
}

void Log::addSink(LogSink* sink) {
    std::lock_guard lock(state().mutex);
    state().sinks.push_back(sink);
    state().noteTakers();
}

void Log::removeSink(LogSink* sink) {
    std::lock_guard lock(state().mutex);
    auto& sinks = state().sinks;
    // Drops every registration of this sink; an unknown one changes nothing. The log does not own
    // or delete sinks.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
    state().noteTakers();
}

CapturingLog::CapturingLog() { Log::addSink(this); }
// Unregistering waits for a delivery in progress, so no write() arrives once the records are
// destroyed.
CapturingLog::~CapturingLog() { Log::removeSink(this); }

void CapturingLog::write(const LogRecord& record) {
    std::lock_guard lock(mutex_);
    records_.push_back(record);
}

std::vector<LogRecord> CapturingLog::records() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which later lines do not affect.
    return records_;
}

size_t CapturingLog::count(std::string_view fragment, LogLevel atLeast) const {
    std::lock_guard lock(mutex_);
    // An empty fragment matches every record at or above the level.
    return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.level >= atLeast && r.text.find(fragment) != std::string::npos;
    }));
}

void CapturingLog::clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

}  // namespace engine
