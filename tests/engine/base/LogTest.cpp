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
        EXPECT_FALSE(capture.contains("first line", LogLevel::Warning));
    }
    CapturingLog later;
    EXPECT_TRUE(later.records().empty());
}
