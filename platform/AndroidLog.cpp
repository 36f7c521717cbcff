#include "platform/AndroidLog.h"

#include <cstdarg>
#include <cstdio>

namespace platform {

engine::LogLevel AndroidLog::levelFor(AndroidLogPriority priority) {
    switch (priority) {
        case AndroidLogPriority::Verbose: return engine::LogLevel::Verbose;
        case AndroidLogPriority::Debug: return engine::LogLevel::Debug;
        case AndroidLogPriority::Warn: return engine::LogLevel::Warning;
        case AndroidLogPriority::Error:
        case AndroidLogPriority::Fatal: return engine::LogLevel::Error;
        default: return engine::LogLevel::Info;
    }
}

void AndroidLog::write(AndroidLogPriority priority, std::string_view tag, std::string_view text) {
    if (priority == AndroidLogPriority::Silent) return;
    engine::Log::write(levelFor(priority), tag, text);
}

void AndroidLog::print(AndroidLogPriority priority, const char* tag, const char* fmt, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    write(priority, tag == nullptr ? "" : tag, buffer);
}

}  // namespace platform
