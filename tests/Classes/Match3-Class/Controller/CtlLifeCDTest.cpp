/*
 * Checks the life countdown through the record that getLifeCD() returns: entry 0 is the start time
 * in milliseconds, entry 1 turns to 1 when the countdown is stopped. Each test sets the lives
 * first, because start() looks at them, then moves the clock by hand and reads either the record
 * or the formatted text. Time passes through Clock::advance or through stepped frames, and both
 * count.
 */
#include "Match3-Class/Controller/CtlLifeCD.h"

#include <gtest/gtest.h>

#include "Classes/GameStoreFixture.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

using game_test::GameStoreFixture;

class CtlLifeCDTest : public GameStoreFixture {
protected:
    static PlayerData* data() { return PlayerData::getInstance(); }
    static CtlLifeCD* countdown() { return CtlLifeCD::getInstance(); }
};

TEST_F(CtlLifeCDTest, StartsOnlyAtFourLivesOrFewer) {
    data()->setLife(5);
    countdown()->start();
    EXPECT_EQ(data()->getLifeCD()[0], 0);

    data()->setLife(4);
    countdown()->start();
    EXPECT_EQ(data()->getLifeCD()[0], kStartMillis);
    EXPECT_EQ(data()->getLifeCD()[1], 0);
}

TEST_F(CtlLifeCDTest, StopCancelsTheTimerAndMarksTheRecordStoppedAcrossARestart) {
    data()->setLife(2);
    countdown()->start();
    int ticks = 0;
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    // Registered under the countdown's own target and key, so stop() has to cancel exactly this
    // pair. The 120 frames below last two seconds, long enough for a one-second timer to fire.
    scheduler->schedule([&](float) { ++ticks; }, countdown(), 1.0f, false, CtlLifeCD::kUpdateKey);

    countdown()->stop();
    engine::Director::getInstance()->stepFrames(120);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(scheduler->isScheduled(CtlLifeCD::kUpdateKey, countdown()));
    restart();
    EXPECT_EQ(data()->getLifeCD()[0], kStartMillis);
    EXPECT_EQ(data()->getLifeCD()[1], 1);

    engine::Clock::advance(30);
    data()->setLife(2);
    countdown()->start();
    EXPECT_EQ(data()->getLifeCD()[0], kStartMillis + 32000) << "two seconds of frames, then 30 s: a stopped countdown starts anew";
}

TEST_F(CtlLifeCDTest, FormatsMinutesAndSecondsWithoutHours) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{754, "12:34"}, {65, "01:05"}, {3725, "02:05"}, {0, "00:00"}, {59, "00:59"}, {600, "10:00"},
                 {-65, "00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CtlLifeCD::formatTimeWithSecond(c.seconds), c.text) << c.seconds << " s";
    }
    // The split parts keep the hour and are not padded, unlike the formatted text.
    const deltaTime parts = CtlLifeCD::getDeltaTime(3725);
    EXPECT_EQ(parts.hour, "1");
    EXPECT_EQ(parts.min, "2");
    EXPECT_EQ(parts.sec, "5");
}

TEST_F(CtlLifeCDTest, TheTextCountsDownFifteenMinutesFromTheStoredStart) {
    data()->setLife(0);
    countdown()->start();
    EXPECT_EQ(countdown()->getCDStr(), "15:00");
    // 900 - 0.999 leaves 899.001 s, cut to 899, hence 14:59. The next 145 s leave 754.001 s, hence
    // 12:34.
    engine::Clock::advance(0.999);
    EXPECT_EQ(countdown()->getCDStr(), "14:59") << "partial seconds are cut off";
    engine::Clock::advance(145);
    EXPECT_EQ(countdown()->getCDStr(), "12:34");
    engine::Clock::advance(2000);
    EXPECT_EQ(countdown()->getCDStr(), "00:00") << "past its end the countdown reads no time left";
}

}  // namespace
