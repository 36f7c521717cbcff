/*
 * Checks that virtual clocks move together with stepped frames, that a setter switches to virtual
 * time, and that a director reset returns to system time.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"

using namespace engine;

class ClockTest : public engine::testing::EngineTest {};

TEST_F(ClockTest, VirtualClocksAdvanceWithFramesWithoutDrift) {
    Clock::useVirtual(1'700'000'000'000);
    EXPECT_EQ(Clock::wallSeconds(), 1'700'000'000);
    step(600);  // ten seconds of 1/60 frames
    EXPECT_NEAR(Clock::frameTime(), 10.0, 1e-4);
    // 600 frames of 1/60 s are exactly 10000 ms, so rounding per frame must not add up.
    EXPECT_EQ(Clock::millisecondsSinceEpoch(), 1'700'000'010'000);
    EXPECT_EQ(Clock::wallSeconds(), 1'700'000'010);
    EXPECT_NEAR(Clock::processorMicros(), 10'000'000, 2);
    EXPECT_NEAR(Clock::monotonicSeconds(), 10.0, 1e-4);
}

TEST_F(ClockTest, SettersJumpOneClockAndResetReturnsToTheSystem) {
    Clock::setMillisecondsSinceEpoch(86'400'000LL * 3 + 999);
    EXPECT_TRUE(Clock::isVirtual());
    // Whole seconds drop the 999 ms.
    EXPECT_EQ(Clock::wallSeconds(), 86'400 * 3);
    Clock::setProcessorMicros(1234);
    EXPECT_EQ(Clock::processorMicros(), 1234);
    Clock::advance(0.5);
    // Half a second adds 500 ms: 999 + 500 = 1499.
    EXPECT_EQ(Clock::millisecondsSinceEpoch(), 86'400'000LL * 3 + 1499);
    director()->reset();
    EXPECT_FALSE(Clock::isVirtual());
    EXPECT_EQ(Clock::frameTime(), 0.0);
    EXPECT_GT(Clock::wallSeconds(), 1'600'000'000);
}
