#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthEventUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../AdSource/FakeAttributionJava.h"
#include "NetTest.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobNetWork.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTDataDay.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTDataUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

namespace {

using ad::AdWorthEventUtils;
using testsupport::LoopbackRoute;

constexpr int kDay = 86400;

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
AdWorthEventUtils* events() { return AdWorthEventUtils::getInstance(); }

class AdWorthEventUtilsTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        forget();
        testsupport::FakeAttributionJava::storeIdfa("idfa-1");
        server.route(AdMobNetWork::kTimePath, LoopbackRoute::answer(200, R"({"client_ip": "1", "unixtime": 2})"));
        server.route(AdMobNetWork::kConversionPath, LoopbackRoute::answer(200, "{}"));
        KestrowFile::getInstance()->saveFirstVersionCode();
        KestrowFile::getInstance()->saveCurTimeToFirstLaunchSec();
        firstLaunch = KestrowFile::getInstance()->getFirstLaunchSec();
        KestrowTool::getInstance()->setStartTime("GameTotalTime");
    }
    void TearDown() override {
        forget();
        engine::AutoreleasePool::current().clear();
        NetTest::TearDown();
    }
    platform::DeviceFacts deviceFacts() const override {
        platform::DeviceFacts facts = NetTest::deviceFacts();
        facts.networkAvailable = online;
        return facts;
    }
    void forget() {
        AdWorthEventUtils::destroyInstance();
        AdMobNetWork::destroyInstance();
        IDFATool::destroyInstance();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
        gtuser2::GTUser::destroyInstance();
    }
    void configure(const std::string& appText) {
        writeFile("app.txt", appText);
        KestrowAppConfig::destroyInstance();
    }
    // The in-game total the next tick sees (the stored total; the start mark adds the seconds
    // since the test began).
    static void gameTotal(int seconds) {
        KestrowPlatform::getInstance()->setIntForKey("KestrowGameTotalTimeSec", seconds);
        KestrowFile::destroyInstance();  // it keeps what it read
    }
    static void start() { events()->_init(); }
    // Whole ticks of 3 s, with the conversion sends they start run to their end.
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            step(180);
            settle();
            settle();
        }
    }
    std::vector<std::string> conversions(const std::string& fragment) const {
        std::vector<std::string> found;
        for (const auto& request : server.requests()) {
            if (request.path == AdMobNetWork::kConversionPath && request.query.find(fragment) != std::string::npos) {
                found.push_back(request.query);
            }
        }
        return found;
    }
    std::vector<std::string> javaEvents() const {
        std::vector<std::string> found;
        for (const auto& call : java.callsTo("EventUserAdWorthEventAllIn1")) {
            char text[64];
            std::snprintf(text, sizeof text, "%d:%g", call.arguments[0].asInt(),
                          static_cast<double>(call.arguments[1].asFloat()));
            found.push_back(text);
        }
        return found;
    }
    size_t analytics(int id) const {
        size_t count = 0;
        for (const auto& call : java.callsTo("SendGoogleAnalyticsEventLog")) count += call.arguments[0].asInt() == id;
        return count;
    }
    // The clock moves; the in-game total does not.
    static void jumpTo(int64_t seconds) {
        engine::Clock::setMillisecondsSinceEpoch(seconds * 1000);
        KestrowTool::getInstance()->setStartTime("GameTotalTime");
    }
    // The 300-second session mark stands at the in-game total, so only what a test looks at fires.
    static void sessionMarkAt(int seconds) { store().setIntegerForKey("oldInGameTotalTimeName", seconds); }

    bool online = true;
    int firstLaunch = 0;
};

TEST_F(AdWorthEventUtilsTest, EveryThreeHundredInGameSecondsASessionStart) {
    start();
    EXPECT_TRUE(events()->isTicking());
    gameTotal(300 - 3);
    ticks(1);
    ASSERT_EQ(conversions("app_event_type=session_start").size(), 1u);
    ticks(1);
    EXPECT_EQ(javaEvents(), std::vector<std::string>{"6:0"}) << "on the same or the next tick";
    gameTotal(600);
    ticks(1);
    EXPECT_EQ(conversions("app_event_type=session_start").size(), 2u);
    EXPECT_EQ(store().getIntegerForKey("oldInGameTotalTimeName", 0), 600);
}

TEST_F(AdWorthEventUtilsTest, AMarkFarBehindCatchesUpOneStepPerTick) {
    gameTotal(1500 - 3);
    start();
    ticks(6);
    EXPECT_EQ(conversions("app_event_type=session_start").size(), 5u);
    EXPECT_EQ(javaEvents().size(), 5u);
}

TEST_F(AdWorthEventUtilsTest, EveryFiveOfWorth) {
    start();
    events()->setUserOldTotalAdWorth(12.0f);
    ticks(3);
    EXPECT_EQ(conversions("app_event_name=Every005Worth").size(), 2u);
    EXPECT_EQ(conversions("value=0.0050&currency_code=USD").size(), 2u);
    EXPECT_EQ(analytics(47), 2u);
    EXPECT_EQ(javaEvents(), (std::vector<std::string>{"7:0", "7:0"}));
    EXPECT_FLOAT_EQ(events()->getUserOldTotalAdWorth(), 2.0f);

    jumpTo(firstLaunch + kDay);
    events()->setUserOldTotalAdWorth(5.0f);
    ticks(2);
    EXPECT_EQ(conversions("app_event_name=Every005Worth").size(), 3u) << "the second day sends too";
    EXPECT_EQ(javaEvents().size(), 2u) << "but queues no 7";
}

TEST_F(AdWorthEventUtilsTest, TheIntervalReportOfAccumulatorThree) {
    start();
    gameTotal(300);
    sessionMarkAt(300);
    events()->setUserOldTotalAdWorth3(0.37f);
    ticks(1);
    EXPECT_EQ(events()->getUserOldTotalAdWorth3(), 0.0f);
    ASSERT_EQ(java.callsTo("EventUserAdWorthEventAllIn1").size(), 1u);
    EXPECT_EQ(java.callsTo("EventUserAdWorthEventAllIn1")[0].arguments[0].asInt(), 8);
    EXPECT_FLOAT_EQ(java.callsTo("EventUserAdWorthEventAllIn1")[0].arguments[1].asFloat(), 0.037f);
}

TEST_F(AdWorthEventUtilsTest, WithoutEmptyingAccumulatorThreeKeepsGrowing) {
    configure("[event_config]\nis_set0_TotalAdWorth3 = false\n");
    start();
    gameTotal(300);
    sessionMarkAt(900);
    events()->setUserOldTotalAdWorth3(0.4f);
    ticks(1);
    events()->AddUserOldTotalAdWorthNum(0.6f);
    gameTotal(600);
    ticks(1);
    const auto calls = java.callsTo("EventUserAdWorthEventAllIn1");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].arguments[1].asFloat(), 0.04f);
    EXPECT_FLOAT_EQ(calls[1].arguments[1].asFloat(), 0.1f) << "the whole of it again";
}

TEST_F(AdWorthEventUtilsTest, TheCommonSwitchTakesTheConfiguredIntervalButWantsTheTimeMarkToo) {
    configure("[is_test_open]\nbrennic_android_events = true\n");
    start();
    EXPECT_EQ(events()->getEventInterval(), 20);
    gameTotal(9001);
    events()->setUserOldTotalAdWorth3(0.5f);
    ticks(1);
    EXPECT_FLOAT_EQ(events()->getUserOldTotalAdWorth3(), 0.5f) << "fewer than 20 interstitials";
    configure("");
    AdWorthEventUtils::destroyInstance();
    EXPECT_EQ(events()->getEventInterval(), 300);
}

TEST_F(AdWorthEventUtilsTest, LateLoginDaysCloseTheLoginMilestonesSilently) {
    configure("[is_test_open]\nbrennic_android_events = true\n");
    start();
    jumpTo(firstLaunch + 31 * kDay);
    ticks(1);
    for (const char* key : {"isHaveEventNameLogin5daysAndIngame30mins", "isHaveEventSend7days3000s30intr",
                            "isHaveEventSend7daysLogin3days"}) {
        EXPECT_EQ(store().getIntegerForKey(key, 0), 2) << key;
    }
    EXPECT_TRUE(javaEvents().empty());
}

TEST_F(AdWorthEventUtilsTest, FiveLoginAndPlayDaysAtALevelEnd) {
    gtuser2::GTUser* user = gtuser2::GTUser::getInstance();
    user->setup(0);
    jumpTo(firstLaunch + 120 * 3600);
    user->addStartLevel(1);
    for (size_t day = 0; day < 5; ++day) {
        user->getRecord()->days[day] = gtuser2::GTDataDay::create("1,1,1,2,1,0,0,0,0.000,0,0,N,N,N");
    }
    start();
    events()->setUserRetainInHoursByLevelOver();
    EXPECT_EQ(store().getIntegerForKey(AdWorthEventUtils::kLogin5DaysKey, 0), 1);
    EXPECT_TRUE(events()->is24HourFlag());
    EXPECT_TRUE(events()->is48HourFlag());

    store().setIntegerForKey(AdWorthEventUtils::kLogin5DaysKey, 0);
    AdWorthEventUtils::destroyInstance();
    jumpTo(firstLaunch + 150 * 3600);
    start();
    events()->setUserRetainInHoursByLevelOver();
    EXPECT_EQ(store().getIntegerForKey(AdWorthEventUtils::kLogin5DaysKey, 0), 0) << "hour 150 is not looked at";
}

TEST_F(AdWorthEventUtilsTest, TheQueuesReadBackAsStored) {
    store().setStringForKey(AdWorthEventUtils::kEventQueueKey, "1*6*8*");
    store().setStringForKey(AdWorthEventUtils::kValueQueueKey, "0.037*");
    events()->readEventIndexVector();
    EXPECT_EQ(events()->getEventQueue(), (std::vector<int>{1, 6, 8}));
    ASSERT_EQ(events()->getValueQueue().size(), 1u);
    EXPECT_FLOAT_EQ(events()->getValueQueue()[0], 0.037f);
    events()->saveEventIndexVector();
    EXPECT_EQ(store().getStringForKey(AdWorthEventUtils::kEventQueueKey, ""), "1*6*8*");
    EXPECT_EQ(store().getStringForKey(AdWorthEventUtils::kValueQueueKey, ""), "0.037*");
}

TEST_F(AdWorthEventUtilsTest, AClosedVersionGateRunsNoTickAndKeepsTheQueues) {
    store().setIntegerForKey("KestrowAppConfig_adSourceFirstSaveVersion_no1", 121);
    KestrowAppConfig::destroyInstance();
    store().setStringForKey(AdWorthEventUtils::kEventQueueKey, "1*6*");
    engine::CapturingLog log;
    start();
    EXPECT_TRUE(log.contains("adworth get first version 120,event version 121,close"));
    EXPECT_FALSE(events()->isTicking());
    events()->setUserOldTotalAdWorth3(0.2f);
    events()->sendTotalWorthForEventByGame();
    EXPECT_EQ(javaEvents(), std::vector<std::string>{"1:0"}) << "the start report sends the first stored index";
    EXPECT_EQ(store().getStringForKey(AdWorthEventUtils::kEventQueueKey, ""), "6*8*");
}

TEST_F(AdWorthEventUtilsTest, TheStartReportQueuesAccumulatorThreeAndSendsAtOnce) {
    start();
    events()->setUserOldTotalAdWorth3(0.5f);
    events()->sendTotalWorthForEventByGame();
    ASSERT_EQ(java.callsTo("EventUserAdWorthEventAllIn1").size(), 1u);
    EXPECT_FLOAT_EQ(java.callsTo("EventUserAdWorthEventAllIn1")[0].arguments[1].asFloat(), 0.05f);
    EXPECT_TRUE(events()->getEventQueue().empty());
}

TEST_F(AdWorthEventUtilsTest, WithoutANetworkATickDoesNothing) {
    online = false;
    platform::FakeJavaApplication::shared().install(java, deviceFacts());
    gameTotal(5000);
    start();
    events()->setUserOldTotalAdWorth(12.0f);
    store().setStringForKey(AdWorthEventUtils::kEventQueueKey, "3*");
    events()->readEventIndexVector();
    ticks(3);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(javaEvents().empty());
    EXPECT_FLOAT_EQ(events()->getUserOldTotalAdWorth(), 12.0f);
    events()->setUserOldTotalAdWorth3(0.5f);
    events()->sendTotalWorthForEventByGame();
    EXPECT_TRUE(javaEvents().empty()) << "nor does the start report";
}

TEST_F(AdWorthEventUtilsTest, DestroyingTheManagerStopsItsTick) {
    start();
    ASSERT_TRUE(events()->isTicking());
    AdWorthEventUtils::destroyInstance();
    step(600);
    EXPECT_EQ(engine::Director::getInstance()->getScheduler()->isScheduled(AdWorthEventUtils::kTickKey, nullptr), false);
}

TEST_F(AdWorthEventUtilsTest, TheCountryTableHoldsNinetyEightThresholds) {
    EXPECT_FLOAT_EQ(events()->countryThreshold("JP"), 1.35f);
    EXPECT_FLOAT_EQ(events()->countryThreshold("TN"), 0.03f);
    EXPECT_EQ(events()->countryThreshold("ZZ"), -1.0f);
}

}  // namespace
