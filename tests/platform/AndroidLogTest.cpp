/*
 * Sends Android-style log calls, formatted and plain, into the engine's log and checks which tag,
 * text and level come out and that a silent one leaves no record.
 */
#include "platform/AndroidLog.h"

#include <gtest/gtest.h>

using engine::LogLevel;
using platform::AndroidLog;
using platform::AndroidLogPriority;

TEST(JniAndroidLogTest, WritesThroughTheEngineLogAtTheMatchingLevel) {
    // Has to exist before the first print, since it is what collects the records.
    engine::CapturingLog log;
    AndroidLog::print(AndroidLogPriority::Error, "KestrowSdk", "assert failed: %s at %d", "pool", 12);
    AndroidLog::write(AndroidLogPriority::Fatal, "tag", "fatal");
    AndroidLog::write(AndroidLogPriority::Warn, "tag", "warn");
    AndroidLog::write(AndroidLogPriority::Debug, "tag", "debug");
    AndroidLog::write(AndroidLogPriority::Default, "tag", "default");
    AndroidLog::write(AndroidLogPriority::Silent, "tag", "never");

    const auto records = log.records();
    // Six calls give five records, as Silent is dropped. The indexes below rely on this count,
    // hence the assert.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].tag, "KestrowSdk");
    EXPECT_EQ(records[0].text, "assert failed: pool at 12");
    EXPECT_EQ(records[0].level, LogLevel::Error);
    // Fatal has no level of its own in the result and arrives as Error, just as Default arrives as
    // Info.
    EXPECT_EQ(records[1].level, LogLevel::Error);
    EXPECT_EQ(records[2].level, LogLevel::Warning);
    EXPECT_EQ(records[3].level, LogLevel::Debug);
    EXPECT_EQ(records[4].level, LogLevel::Info);
    EXPECT_FALSE(log.contains("never"));
}
