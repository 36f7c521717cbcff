/*
 * Counts in-game seconds across pauses, resumes and restarts, and derives level times and a
 * banner's show time from them. Each test sets the wall clock by hand, so every expected number is
 * a difference of the seconds passed to at(). The total is kept both in the counter and in the
 * user defaults, and only a pause writes it to the store. setInGameTimeStart() opens the stretch
 * from which the running total is counted and comes first in each test.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/assets/UserDefault.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

namespace {

using ad::AdTimeCountUtils;

class AdTimeCountUtilsTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        forget();
    }
    void TearDown() override {
        forget();
        ServiceTest::TearDown();
    }
    // Both singletons keep state between calls, so they are dropped before and after each test;
    // the next getInstance() then starts anew.
    static void forget() {
        AdTimeCountUtils::destroyInstance();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
    }

    static AdTimeCountUtils* counter() { return AdTimeCountUtils::getInstance(); }
    static void at(int64_t seconds) { engine::Clock::setMillisecondsSinceEpoch(seconds * 1000); }
    // The fallback of -1 tells a total that was never written from a stored 0.
    static int storedTotal() {
        return engine::UserDefault::getInstance().getIntegerForKey(AdTimeCountUtils::kTotalKey, -1);
    }
    // The banner-bid reports that reached analytics, as (old_time, last_lvl_time).
    std::vector<std::pair<int, int>> bannerBidReports() const {
        std::vector<std::pair<int, int>> reports;
        for (const auto& call : java.callsTo("SendGoogleAnalyticsEventLog")) {
            // Other analytics events use the same Java method, so the event number in the first
            // argument picks out the wanted ones.
            if (call.arguments[0].asInt() != zelAnalytics::ANA_EVENT_FACEBOOK_BANNER_BID) continue;
            std::string error;
            const json11::Json event = json11::Json::parse(call.arguments[1].asText(), error);
            reports.emplace_back(event["old_time"].int_value(), event["last_lvl_time"].int_value());
        }
        return reports;
    }
};

TEST_F(AdTimeCountUtilsTest, AFreshInstallCountsFromZeroAndAsksTheStoreUntilAPauseWrites) {
    at(1000);
    counter()->setInGameTimeStart();
    EXPECT_EQ(counter()->getInGameTimeTotal(), 0);
    // Reading the total must not write it; the store is still without a value.
    EXPECT_EQ(storedTotal(), -1);

    // Nothing was stored, so the store is asked again.
    engine::UserDefault::getInstance().setIntegerForKey(AdTimeCountUtils::kTotalKey, 40);
    EXPECT_EQ(counter()->getInGameTimeTotal(), 40);

    at(1100);
    counter()->onAppPause();
    // The 40 seconds found in the store plus the stretch from 1000 to 1100 make 140.
    EXPECT_EQ(storedTotal(), 140);
    // From now on the counter keeps its own copy.
    engine::UserDefault::getInstance().setIntegerForKey(AdTimeCountUtils::kTotalKey, 7);
    EXPECT_EQ(counter()->getInGameTimeTotal(), 140);
}

TEST_F(AdTimeCountUtilsTest, PausesAddTheirStretchesAndTheTotalSurvivesARestart) {
    at(1000);
    counter()->setInGameTimeStart();
    at(1600);
    counter()->onAppPause();
    EXPECT_EQ(storedTotal(), 600);

    // Background seconds count in the running total until the resume restarts the stretch.
    at(1650);
    // The 600 seconds saved by the pause plus the 50 since then.
    EXPECT_EQ(counter()->getInGameTimeTotalNow(), 650);
    counter()->onAppPause();  // no resume in between: the seconds since the first pause
    EXPECT_EQ(storedTotal(), 650);

    at(1700);
    counter()->onAppResume();
    at(1710);
    // The resume at 1700 restarted the stretch, so the background time after the second pause is
    // left out: 650 + 10 = 660. The store keeps 650 until the next pause.
    EXPECT_EQ(counter()->getInGameTimeTotalNow(), 660);
    EXPECT_EQ(storedTotal(), 650);

    restart();
    at(5000);
    counter()->setInGameTimeStart();
    at(5020);
    // The saved total comes back from the store, and the running total adds the 20 seconds since
    // the new start.
    EXPECT_EQ(counter()->getInGameTimeTotal(), 650);
    EXPECT_EQ(counter()->getInGameTimeTotalNow(), 670);
}

TEST_F(AdTimeCountUtilsTest, AResumeWithoutAPauseChangesNothing) {
    at(1000);
    counter()->setInGameTimeStart();
    at(1500);
    counter()->onAppResume();
    at(1600);
    counter()->onAppPause();
    // A resume that restarted the stretch at 1500 would leave only 100 seconds here.
    EXPECT_EQ(storedTotal(), 600);
}

TEST_F(AdTimeCountUtilsTest, OnlyLevelsLongerThanFiveSecondsBecomeTheLastLevelTime) {
    at(1000);
    counter()->setInGameTimeStart();
    EXPECT_EQ(counter()->getLastLevelTime(), AdTimeCountUtils::kDefaultLevelTime);

    struct Level {
        int seconds;
        int lastLevelTime;
    };
    int64_t now = 1000;
    // The limit is strict: 5 seconds keeps the value before it, first the default of 30 and later
    // the 6, while 6 seconds replaces it. The levels run back to back on one growing clock.
    for (const Level& level : {Level{5, 30}, Level{0, 30}, Level{6, 6}, Level{5, 6}, Level{42, 42}}) {
        counter()->setLevelStartTime();
        now += level.seconds;
        at(now);
        counter()->countLevelStartTime();
        EXPECT_EQ(counter()->getLastLevelTime(), level.lastLevelTime) << "a level of " << level.seconds << " s";
    }
    EXPECT_TRUE(bannerBidReports().empty());
}

TEST_F(AdTimeCountUtilsTest, AClockSetBackKeepsTheLevelTimeAndReportsThePair) {
    at(1000);
    counter()->setInGameTimeStart();
    at(1100);
    counter()->setLevelStartTime();
    at(1120);
    counter()->countLevelStartTime();
    ASSERT_EQ(counter()->getLastLevelTime(), 20);

    counter()->setLevelStartTime();  // at in-game second 120
    at(1090);
    counter()->countLevelStartTime();
    EXPECT_EQ(counter()->getLastLevelTime(), 20);
    // The level began at in-game second 120 and the clock now stands at 90, so its length is 90 -
    // 120 = -30. That pair is reported, and the earlier 20 stays as the last level time.
    EXPECT_EQ(bannerBidReports(), (std::vector<std::pair<int, int>>{{120, -30}}));
}

TEST_F(AdTimeCountUtilsTest, TheBiddingBannerShowTimeCountsFromTheShowUntilTheClose) {
    at(1000);
    counter()->setInGameTimeStart();
    EXPECT_EQ(counter()->getFacebookShowTime(), AdTimeCountUtils::kNoShow);

    at(1200);
    counter()->setFacebookShowTime(true);
    at(1231);
    // 1231 - 1200 = 31 seconds since the show; the close below brings back the no-show value
    // rather than 0.
    EXPECT_EQ(counter()->getFacebookShowTime(), 31);

    counter()->setFacebookShowTime(false);
    EXPECT_EQ(counter()->getFacebookShowTime(), AdTimeCountUtils::kNoShow);
}

}  // namespace
