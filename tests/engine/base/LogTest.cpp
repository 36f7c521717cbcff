/*
 * Checks the two outputs of the log: a capturing sink that records lines while it exists, and
 * stderr, which is filtered by a level that can change at run time.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

using engine::CapturingLog;
using engine::Log;
using engine::LogLevel;

TEST(LogTest, CapturingSinkSeesLinesAtEveryLevelWhileItLives) {
    {
        CapturingLog capture;
        Log::write(LogLevel::Debug, "test", "first line");
        Log::format(LogLevel::Error, "test", "value %d", 42);
        ASSERT_EQ(capture.records().size(), 2u);
        EXPECT_TRUE(capture.contains("value 42", LogLevel::Error));
        // The text was captured, but at Debug, so asking for it at Warning finds nothing.
        EXPECT_FALSE(capture.contains("first line", LogLevel::Warning));
    }
    CapturingLog later;
    EXPECT_TRUE(later.records().empty());
}

TEST(LogTest, StderrTakesTheLinesAtOrAboveItsLevelAsTheLevelMoves) {
    // The level is global, so it is restored before the test ends.
    const LogLevel before = Log::stderrLevel();
    testing::internal::CaptureStderr();
    Log::setStderrLevel(LogLevel::Error);
    Log::format(LogLevel::Info, "test", "quiet %d", 1);
    Log::setStderrLevel(LogLevel::Info);
    Log::format(LogLevel::Info, "test", "heard %d", 2);
    Log::write(LogLevel::Debug, "test", "below");
    {
        CapturingLog capture;  // a sink that comes and goes leaves stderr's level as it was
    }
    Log::write(LogLevel::Debug, "test", "still below");
    Log::setStderrLevel(before);
    // "quiet 1" came while the level was Error, and both Debug lines are under Info.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "I/test: heard 2\n");
}
