#pragma once
// Stand-in for the Android log: lines with a priority and a tag, written through the engine's
// log so that tests capture them with engine::CapturingLog. The priorities keep Android's values.
#include <string_view>

#include "engine/base/Log.h"

namespace platform {

enum class AndroidLogPriority : int {
    Unknown = 0,
    Default = 1,
    Verbose = 2,
    Debug = 3,
    Info = 4,
    Warn = 5,
    Error = 6,
    Fatal = 7,
    Silent = 8,  // writes nothing
};

class AndroidLog {
public:
    static void write(AndroidLogPriority priority, std::string_view tag, std::string_view text);
    // printf-style; the text is cut at 4 KiB like the engine's own formatted lines.
    static void print(AndroidLogPriority priority, const char* tag, const char* fmt, ...)
        __attribute__((format(printf, 3, 4)));

    // The engine level a priority is written at (Fatal becomes Error; Unknown and Default, Info).
    static engine::LogLevel levelFor(AndroidLogPriority priority);
};

}  // namespace platform
