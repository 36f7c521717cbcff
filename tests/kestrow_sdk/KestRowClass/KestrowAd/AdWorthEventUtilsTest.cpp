#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthEventUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../AdSource/FakeAttributionJava.h"
#include "NetTest.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"
#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobNetWork.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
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
        ad::AdWorthUtils::getInstance()->reset();
        UnityEventManager::destroyInstance();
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

    // One tick at exactly this in-game total, with the conversion sends it starts run to their end.
    void tickAt(int inGameTotal) {
        KestrowTool::getInstance()->setStartTime("GameTotalTime");
        gameTotal(inGameTotal);
        events()->tick(AdWorthEventUtils::kTickInterval);
        for (int i = 0; i < 4; ++i) settle();
    }
    // Keys of one network in a section of the ad configuration with their pool numbers.
    static void adKeys(const char* section, const std::map<std::string, int>& numbers,
                       const std::string& inHouseKey = "") {
        json11::Json::object strategy;
        json11::Json::object pool;
        for (const auto& [key, number] : numbers) {
            strategy[key] = json11::Json::object{{"platform", "admob"}};
            pool[key] = number;
        }
        if (!inHouseKey.empty()) strategy[inHouseKey] = json11::Json::object{{"platform", "kestrow"}};
        ad::AdWorthStatistic::getInstance()->initWithAdJson(json11::Json::object{
            {section, json11::Json::object{{"pools_load_strategy",
                                            json11::Json::object{{"s", json11::Json::object{{"strategy", strategy}}}}},
                                           {"pools", json11::Json::object{{"p", pool}}}}}});
    }
    static void interstitialKeys(const std::map<std::string, int>& numbers, const std::string& inHouseKey = "") {
        adKeys("interstitials", numbers, inHouseKey);
    }
    // _init with its stored state, but the tests drive the ticks themselves.
    static void startWithoutTick() {
        start();
        engine::Director::getInstance()->getScheduler()->unschedule(AdWorthEventUtils::kTickKey, events());
    }
    // The shows counted so far by key, as a new process reads them.
    static void storedShows(const std::map<std::string, int>& shows) {
        store().setStringForKey(ad::AdWorthDataUtils::kShowsByKeyKey, json11::Json(shows).dump());
        ad::AdWorthDataUtils::destroyInstance();
    }
    static void storedTotalWorth(float worth) {
        store().setFloatForKey(ad::AdWorthDataUtils::kTotalWorthKey, worth);
        ad::AdWorthDataUtils::destroyInstance();
    }
    static void countShows(const std::string& key, int count) {
        for (int i = 0; i < count; ++i) ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(key, 0.0f);
    }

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
    // (The eCPM table's own country lookups may run; the milestone sends must not.)
    for (const auto& request : server.requests()) {
        EXPECT_NE(request.path, AdMobNetWork::kTimePath);
        EXPECT_NE(request.path, AdMobNetWork::kConversionPath);
    }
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

TEST_F(AdWorthEventUtilsTest, TheCountryMilestoneWaitsForAKnownCountryAndItsThreshold) {
    storedTotalWorth(1350.0f);
    tickAt(100);
    ad::AdWorthUtils::getInstance()->country = "ZZ";
    tickAt(100);
    ad::AdWorthUtils::getInstance()->country = "JP";
    storedTotalWorth(1349.0f);
    tickAt(100);
    EXPECT_TRUE(conversions("app_event_name=CountryWorthBack").empty()) << "no country, one not listed, or too little";

    storedTotalWorth(1350.0f);
    tickAt(100);
    tickAt(100);
    EXPECT_EQ(conversions("app_event_name=CountryWorthBack").size(), 1u);
    EXPECT_EQ(javaEvents(), std::vector<std::string>{"12:0"});
}

TEST_F(AdWorthEventUtilsTest, TheNineteenthInterstitialChecksTheLevels) {
    struct Case {
        int high;
        int middle;
        int low;
        int highFlag;
        int highMiddleFlag;
    };
    for (const Case& c : {Case{10, 0, 9, 2, 2}, Case{9, 1, 9, 0, 2}, Case{9, 0, 10, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.high << " high, " << c.middle << " middle, " << c.low << " low");
        forget();
        for (const char* key : {AdWorthEventUtils::kInterCheckKey, AdWorthEventUtils::kInterHighKey,
                                AdWorthEventUtils::kInterHighMiddleKey, ad::AdWorthDataUtils::kShowsByKeyKey,
                                ad::AdWorthDataUtils::kTotalShowsKey}) {
            store().deleteValueForKey(key);
        }
        ad::AdWorthDataUtils::destroyInstance();
        ad::AdWorthStatistic::destroyInstance();
        // Five keys: two of level 2, two of level 1, one of level 0; the in-house key counts for none.
        interstitialKeys({{"h1", 50}, {"h2", 40}, {"m1", 30}, {"m2", 20}, {"l1", 10}}, "house");
        countShows("house", 3);
        countShows("l1", c.low);
        countShows("m1", c.middle);
        countShows("h1", c.high);
        EXPECT_EQ(store().getIntegerForKey(AdWorthEventUtils::kInterCheckKey, 0), 2);
        EXPECT_EQ(store().getIntegerForKey(AdWorthEventUtils::kInterHighKey, 0), c.highFlag);
        EXPECT_EQ(store().getIntegerForKey(AdWorthEventUtils::kInterHighMiddleKey, 0), c.highMiddleFlag);
    }
}

TEST_F(AdWorthEventUtilsTest, TheInterstitialLevelMilestonesFireAtTwentyAfterTheTimeMark) {
    interstitialKeys({{"h1", 50}, {"h2", 40}, {"m1", 30}, {"m2", 20}, {"l1", 10}});
    countShows("l1", 9);
    countShows("h1", 10);
    sessionMarkAt(1200);
    tickAt(1200);
    EXPECT_TRUE(conversions("app_event_type=view_item").empty()) << "19 interstitials";

    countShows("m1", 1);
    tickAt(1199);
    EXPECT_TRUE(conversions("app_event_type=view_item").empty()) << "before the first day's time mark";
    tickAt(1200);
    tickAt(1203);
    tickAt(1206);
    for (const char* event : {"app_event_type=view_item_list&", "app_event_type=view_item&", "app_event_type=add_to_cart&"}) {
        EXPECT_EQ(conversions(event).size(), 1u) << event;
    }
    EXPECT_EQ(javaEvents(), (std::vector<std::string>{"1:0", "2:0", "3:0"}));
}

TEST_F(AdWorthEventUtilsTest, LongPlayWithManyInterstitials) {
    interstitialKeys({{"net", 1}});
    // In-game total, interstitials, and whether indexes 4 (300 minutes, 60) and 5 (600 minutes, 100) fire.
    struct Case {
        int inGameTotal;
        int interstitials;
        bool index4;
        bool index5;
    };
    for (const Case& c : {Case{18000, 60, false, false}, Case{18001, 59, false, false}, Case{18001, 60, true, false},
                          Case{36000, 100, true, false}, Case{36001, 99, true, false}, Case{36001, 100, true, true}}) {
        SCOPED_TRACE(testing::Message() << "T " << c.inGameTotal << ", " << c.interstitials << " interstitials");
        store().deleteValueForKey("isHaveEventRecordForTotalTime300Int60");
        store().deleteValueForKey("isHaveEventRecordForTotalTime600Int100");
        storedShows({{"net", c.interstitials}});
        const size_t searches = conversions("app_event_type=view_search_results").size();
        const size_t purchases = conversions("app_event_type=ecommerce_purchase").size();
        sessionMarkAt(c.inGameTotal);
        tickAt(c.inGameTotal);
        EXPECT_EQ(conversions("app_event_type=view_search_results").size() - searches, c.index4 ? 1u : 0u);
        EXPECT_EQ(conversions("app_event_type=ecommerce_purchase").size() - purchases, c.index5 ? 1u : 0u);
    }
    EXPECT_TRUE(conversions("app_event_type=view_item&").empty()) << "no level check was made";
}

TEST_F(AdWorthEventUtilsTest, WithTheCommonSwitchTheIntervalReportWaitsForTwentyInterstitials) {
    configure("[is_test_open]\nbrennic_android_events = true\n");
    interstitialKeys({{"net", 1}});
    storedShows({{"net", 19}});
    events()->setUserOldTotalAdWorth3(0.5f);
    sessionMarkAt(9001);
    tickAt(9001);
    EXPECT_FLOAT_EQ(events()->getUserOldTotalAdWorth3(), 0.5f);

    storedShows({{"net", 20}});
    tickAt(9001);
    EXPECT_FLOAT_EQ(events()->getUserOldTotalAdWorth3(), 0.0f);
    ASSERT_EQ(events()->getValueQueue().size(), 1u);
    EXPECT_FLOAT_EQ(events()->getValueQueue()[0], 0.05f);
}

TEST_F(AdWorthEventUtilsTest, TheFirstVideoAfterTheTimeMarkWithItsSwitch) {
    configure("[is_test_open]\nevent_OnlyDay0Mins20_open = true\n");
    adKeys("videos", {{"video", 1}});
    sessionMarkAt(1200);
    tickAt(1200);
    storedShows({{"video", 1}});
    tickAt(1199);
    EXPECT_TRUE(javaEvents().empty()) << "no video, then before the time mark";
    tickAt(1200);
    tickAt(1203);
    EXPECT_EQ(javaEvents(), std::vector<std::string>{"9:0"});

    configure("");
    store().deleteValueForKey("isHaveEventRecordForDay020T150Only");
    tickAt(1206);
    EXPECT_EQ(javaEvents().size(), 1u) << "switch off";
}

// Two days after the first launch, after a level end, with five login-and-play days recorded.
class AdWorthEventUtilsRetentionTest : public AdWorthEventUtilsTest {
protected:
    void played(const std::string& appText) {
        configure(appText);
        store().setIntegerForKey(AdWorthEventUtils::kLogin5DaysKey, 1);
        jumpTo(firstLaunch + 2 * kDay + 10);
        startWithoutTick();
        events()->setUserRetainInHoursByLevelOver();
        interstitialKeys({{"net", 1}});
        sessionMarkAt(9001);
        storedShows({{"net", 20}});
        tickAt(9000);
        storedShows({{"net", 19}});
        tickAt(9001);
        ASSERT_TRUE(javaEvents().empty()) << "150 minutes are not passed, then 19 interstitials";
        storedShows({{"net", 20}});
        for (int i = 0; i < 5; ++i) tickAt(9001);
    }
};

TEST_F(AdWorthEventUtilsRetentionTest, WithTheLoginSwitchTheHourAndDayMilestones) {
    played("[event_config]\nevent_48h5dayslogin_open = true\n");
    EXPECT_EQ(javaEvents(), (std::vector<std::string>{"1:0", "13:0", "14:0", "15:0"}));
    EXPECT_EQ(conversions("app_event_name=Day020Mins48HLogin").size(), 1u);
    EXPECT_EQ(conversions("app_event_name=Day020Mins5DaysLogin").size(), 1u);
}

TEST_F(AdWorthEventUtilsRetentionTest, WithoutItOnlyTheFiveDayMilestone) {
    played("");
    EXPECT_EQ(javaEvents(), (std::vector<std::string>{"1:0", "15:0"}));
    EXPECT_TRUE(conversions("app_event_name=Day020Mins48HLogin").empty());
    EXPECT_EQ(conversions("app_event_name=Day020Mins5DaysLogin").size(), 1u);
}

TEST_F(AdWorthEventUtilsTest, TheFirstWeekMilestonesOfTheCommonSwitch) {
    configure("[is_test_open]\nbrennic_android_events = true\n");
    interstitialKeys({{"net", 1}});
    const auto done = [](const char* key) { return store().getIntegerForKey(key, 0) == 2; };
    storedShows({{"net", 30}});
    tickAt(100);   // the first day starts at 100
    tickAt(3101);  // 3001 s today, but 30 interstitials
    EXPECT_FALSE(done("isHaveEventSend7days3000s30intr"));

    storedShows({{"net", 31}});
    tickAt(3101);
    EXPECT_TRUE(done("isHaveEventSend7days3000s30intr"));
    EXPECT_FALSE(done("isHaveEventSend7daysLogin3days")) << "one day only";

    jumpTo(firstLaunch + kDay);
    tickAt(4000);
    tickAt(7001);
    EXPECT_FALSE(done("isHaveEventSend7daysLogin3days")) << "two days";
    jumpTo(firstLaunch + 2 * kDay);
    tickAt(5000);  // the third day starts at 5000
    tickAt(8000);
    EXPECT_FALSE(done("isHaveEventSend7daysLogin3days"));
    tickAt(8001);
    EXPECT_TRUE(done("isHaveEventSend7daysLogin3days"));
    std::vector<std::string> reported = javaEvents();
    for (int index : events()->getEventQueue()) reported.push_back(std::to_string(index) + ":0");
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "13:0"), 1) << "sent or waiting";
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "14:0"), 1);
}

}  // namespace
