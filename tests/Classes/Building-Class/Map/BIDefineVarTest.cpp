/*
 * Checks on a virtual clock that logLap measures processor time, not wall time.
 */
#include "Building-Class/Map/BIDefineVar.h"

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

TEST(BIDefineVarTest, ALapReportsTheProcessorTimeSinceThePreviousLap) {
    engine::Clock::useVirtual(1709251200000);
    engine::CapturingLog log;
    // Sets the starting point for the laps below.
    building::DefineVar::logLap("start");
    // A long pause: an hour on the wall clock, 2.5 s of processor time.
    engine::Clock::setMillisecondsSinceEpoch(1709251200000 + 3600 * 1000);
    // 2,500,999 microseconds must print as 2500 ms: the rest is cut off, not rounded.
    engine::Clock::setProcessorMicros(engine::Clock::processorMicros() + 2'500'999);
    building::DefineVar::logLap("after pause");
    building::DefineVar::logLap("at once");
    engine::Clock::reset();

    EXPECT_TRUE(log.contains("[加载时间] after pause 耗时: 2500 毫秒"));
    EXPECT_TRUE(log.contains("[加载时间] at once 耗时: 0 毫秒"));
}

}  // namespace
