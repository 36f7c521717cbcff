#pragma once
// The engine's log: levelled lines with a tag, written to stderr above a threshold and to every
// registered sink. Tests register a CapturingLog to assert what was logged.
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

class Log {
public:
    static void write(LogLevel level, std::string_view tag, std::string_view text);
    // printf-style convenience; the text is cut at 4 KiB.
    static void format(LogLevel level, const char* tag, const char* fmt, ...)
        __attribute__((format(printf, 3, 4)));

    // Lines at or above this level go to stderr (default Warning; MARLOWEN_LOG=debug|info|...
    // in the environment overrides it at start).
    static void setStderrLevel(LogLevel level);
    static LogLevel stderrLevel();

    static void addSink(LogSink* sink);
    static void removeSink(LogSink* sink);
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
