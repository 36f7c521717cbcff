#pragma once
// The engine's log: levelled lines with a tag, written to stderr above a threshold and to every
// registered sink. Tests register a CapturingLog to assert what was logged.
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Verbose = 0, Debug, Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string tag;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogRecord& record) = 0;
};

namespace detail {
// The lowest level that reaches stderr or a sink, kept with them under the log's mutex; -1 until
// the log has read its settings.
inline constinit std::atomic<int> lowestTakenLogLevel{-1};
}  // namespace detail

class Log {
public:
    static void write(LogLevel level, std::string_view tag, std::string_view text) {
        if (!dropped(level)) writeTaken(level, tag, text);
    }
    // printf-style convenience; the text is cut at 4 KiB.
    static void format(LogLevel level, const char* tag, const char* fmt, ...)
        __attribute__((format(printf, 3, 4)));

    // Lines at or above this level go to stderr (default Warning; MARLOWEN_LOG=debug|info|...
    // in the environment overrides it at start).
    static void setStderrLevel(LogLevel level);
    static LogLevel stderrLevel();

    static void addSink(LogSink* sink);
    static void removeSink(LogSink* sink);

private:
    // Whether no sink and not stderr takes lines of that level (a debug line per frame is dropped
    // at the call).
    static bool dropped(LogLevel level) {
        const int lowest = detail::lowestTakenLogLevel.load(std::memory_order_relaxed);
        return lowest >= 0 && static_cast<int>(level) < lowest;
    }
    static void writeTaken(LogLevel level, std::string_view tag, std::string_view text);
};

// Records every line written while it lives. Safe to use from several threads.
class CapturingLog : public LogSink {
public:
    CapturingLog();
    ~CapturingLog() override;
    CapturingLog(const CapturingLog&) = delete;
    CapturingLog& operator=(const CapturingLog&) = delete;

    void write(const LogRecord& record) override;
    std::vector<LogRecord> records() const;
    // Number of lines whose text contains the fragment (at or above the level).
    size_t count(std::string_view fragment, LogLevel atLeast = LogLevel::Verbose) const;
    bool contains(std::string_view fragment, LogLevel atLeast = LogLevel::Verbose) const {
        return count(fragment, atLeast) > 0;
    }
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
};

}  // namespace engine
