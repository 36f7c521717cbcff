#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeAttributionJava.h"
#include "NetTest.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceData.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"
#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"

namespace {

using testsupport::LoopbackRoute;

constexpr const char* kEvents = "/v1/events";

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
UnityEventManager* unity() { return UnityEventManager::GetUnityEventManager(); }

class UnityEventManagerTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        forget();
        KestrowTool::SetLogMode(true);
        testsupport::FakeAttributionJava::storeIdfa("idfa-1");
        holdChannel("unityads");
        unity()->SaveActData("cmp", "gamer", "game");
        accept();
    }
    void TearDown() override {
        forget();
        engine::AutoreleasePool::current().clear();
        NetTest::TearDown();
    }
    static void forget() {
        UnityEventManager::destroyInstance();
        adsource::AdSourceUtils::destroyInstance();
        IDFATool::destroyInstance();
    }
    static void holdChannel(const std::string& channel) {
        adsource::AdSourceData::getInstance()->saveMaxPrioritySource(
            adsource::AdSource::create(adsource::AdSourceFromType_S2S, channel, "", "", "", 0.0f, ""));
        adsource::AdSourceUtils::getInstance()->__unitTestRereadCurrentMax();
    }
    void accept() { server.route(kEvents, LoopbackRoute::answer(200, "ok")); }
    void refuse() { server.route(kEvents, LoopbackRoute::answer(503, "busy")); }
    static void setClock(int64_t seconds) { engine::Clock::setMillisecondsSinceEpoch(seconds * 1000); }
    static int64_t now() { return engine::Clock::wallSeconds(); }

    // The queries of the event requests the server received, in order.
    std::vector<std::string> queries(const std::string& event = "") const {
        std::vector<std::string> found;
        for (const auto& request : server.requests()) {
            if (request.path != kEvents) continue;
            if (event.empty() || request.query.find("&event=" + event + "&") != std::string::npos) {
                found.push_back(request.query);
            }
        }
        return found;
    }
    static std::string valueOf(const std::string& query) {
        const size_t start = query.find("&value=") + 7;
        return query.substr(start, query.find('&', start) - start);
    }
    // Three seconds: the ad-revenue tick fires once (in the last frame) and its request ends; its
    // answer arrives in the next frame.
    void tick() {
        step(180);
        ASSERT_TRUE(testsupport::waitForNetwork());
    }
};

TEST_F(UnityEventManagerTest, TheSessionUrlCarriesThirteenPairsInOrder) {
    store().setIntegerForKey(UnityEventManager::kInstallTimeKey, 1700000000);
    unity()->SendSessionEventByAuto();
    settle();
    const auto sent = queries();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "aid=idfa-1&tracking_enabled=1&campaign_id=cmp&game_id=game&platform=android"
                       "&store_id=com.example.marlowen&event=session&ts=" + std::to_string(now()) +
                           "&install_ts=1700000000&was_conversion_attributed=1&gamer_id=gamer");
    EXPECT_TRUE(server.requests().back().https);
    EXPECT_TRUE(unity()->getSessionRecords().empty()) << "accepted";
}

TEST_F(UnityEventManagerTest, PurchaseEventsFollowTheSumAboveOneTenth) {
    unity()->UnityPurchaseEventCountEcpm(0.09f);
    EXPECT_TRUE(unity()->getPurchaseRecords().empty()) << "0.09 is not above 0.1";
    unity()->UnityPurchaseEventCountEcpm(0.0234567f);
    settle();
    ASSERT_EQ(queries("purchase").size(), 1u);
    EXPECT_EQ(valueOf(queries("purchase")[0]), "0.113");
    EXPECT_EQ(unity()->getPurchaseEcmpCount(), 0.0f) << "the next event counts from 0";

    unity()->destroyInstance();
    unity()->UnityPurchaseEventCountEcpm(0.05f);
    unity()->UnityPurchaseEventCountEcpm(0.05f);
    settle();
    EXPECT_EQ(queries("purchase").size(), 2u) << "the float nearest 0.1, widened, is above 0.1";
    EXPECT_FLOAT_EQ(unity()->getAdRevenueEcmpCount(), 0.09f + 0.0234567f + 0.1f) << "ad revenue keeps adding";
}

TEST_F(UnityEventManagerTest, ValuesInGeneralNotation) {
    EXPECT_EQ(UnityEventManager::to_string_with_precision(0.1234567f, 3), "0.123");
    EXPECT_EQ(UnityEventManager::to_string_with_precision(0.000123456789f, 6), "0.000123457");
    EXPECT_EQ(UnityEventManager::to_string_with_precision(0.0000123f, 6), "1.23e-05");
    unity()->UnityPurchaseEventCountEcpm(0.1234567f);
    settle();
    EXPECT_EQ(valueOf(queries("purchase").at(0)), "0.123");
}

TEST_F(UnityEventManagerTest, AdRevenueRecordsAreMadeAtMostEvery300Seconds) {
    UnityEventManager::scanUnityEventRevenue();
    unity()->UnityPurchaseEventCountEcpm(0.05f);
    tick();
    ASSERT_EQ(queries("ad_revenue").size(), 1u) << "a fresh install makes its first record at once";
    EXPECT_EQ(valueOf(queries("ad_revenue")[0]), "5e-05");
    const int32_t first = unity()->getAdRevenueOldTime();
    EXPECT_EQ(first, now());

    tick();
    EXPECT_EQ(unity()->getAdRevenueOldTime(), first) << "a sum of 0 makes no record and leaves the time";
    EXPECT_TRUE(unity()->getAdRevenueRecords().empty()) << "accepted";
    unity()->UnityPurchaseEventCountEcpm(0.01f);
    setClock(first + 299 - 3);
    tick();
    EXPECT_EQ(now(), first + 299);
    EXPECT_EQ(queries("ad_revenue").size(), 1u) << "299 s after the last record";
    setClock(first + 300 - 3);
    tick();
    EXPECT_EQ(queries("ad_revenue").size(), 2u) << "300 s after it";
    EXPECT_EQ(unity()->getAdRevenueOldTime(), first + 300);
}

TEST_F(UnityEventManagerTest, ARefusedEventStaysQueuedForTheNextScanOrTick) {
    refuse();
    UnityEventManager::scanUnityEventRevenue();
    unity()->UnityPurchaseEventCountEcpm(0.2f);
    tick();
    step();
    EXPECT_EQ(unity()->getPurchaseRecords().size(), 1u);
    EXPECT_EQ(unity()->getAdRevenueRecords().size(), 1u);
    EXPECT_EQ(queries("ad_revenue").size(), 1u);
    tick();
    EXPECT_EQ(queries("ad_revenue").size(), 2u) << "the tick sends it again";
    accept();
    unity()->scanUnityEventLogSend();
    tick();
    step();
    EXPECT_TRUE(unity()->getPurchaseRecords().empty());
    EXPECT_TRUE(unity()->getAdRevenueRecords().empty());
    EXPECT_EQ(queries("purchase").size(), 2u);
}

TEST_F(UnityEventManagerTest, OneAdRevenueRequestAtATime) {
    server.route(kEvents, LoopbackRoute::answer(200, "ok").heldBy("reply"));
    UnityEventManager::scanUnityEventRevenue();
    unity()->setNewEventRecordAdRevenue(1700000001, 0.5f);
    unity()->setNewEventRecordAdRevenue(1700000002, 0.25f);
    step(180);
    ASSERT_TRUE(server.waitForRequests(1));
    step(180);
    step(180);
    EXPECT_EQ(unity()->sendingCount(), 1u) << "the tick waits for the answer";
    EXPECT_NE(server.requests()[0].query.find("&ts=1700000001&"), std::string::npos) << "oldest first";
    server.openGate("reply");
}

TEST_F(UnityEventManagerTest, TwoPurchasesInOneSecondShareTheirKey) {
    server.route(kEvents, LoopbackRoute::answer(200, "ok").heldBy("reply"));
    unity()->UnityPurchaseEventCountEcpm(0.2f);
    unity()->UnityPurchaseEventCountEcpm(0.3f);
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_EQ(unity()->getPurchaseRecords().size(), 1u);
    EXPECT_FLOAT_EQ(unity()->getPurchaseRecords().begin()->second, 0.3f) << "the later value";
    server.releaseGate("reply");
    ASSERT_TRUE(testsupport::waitForNetwork());
    step();
    EXPECT_TRUE(unity()->getPurchaseRecords().empty()) << "the first accepted reply removes it";
    server.openGate("reply");
    settle();
    EXPECT_EQ(unity()->sendingCount(), 0u);
}

TEST_F(UnityEventManagerTest, EqualSessionRecordsArePassedOverWhileOneIsUnderWay) {
    unity()->SaveActData("cmp", "", "game");
    unity()->SendSessionEventByAuto();
    unity()->SendSessionEventByAuto();
    ASSERT_EQ(unity()->getSessionRecords(), (std::vector<std::string>(2, std::to_string(now()))));
    unity()->SaveActData("cmp", "gamer", "game");

    server.route(kEvents, LoopbackRoute::answer(200, "ok").heldBy("reply"));
    testsupport::FakeAttributionJava::storeIdfa("idfa-1");
    SessionEvent_st event;
    event.ts = now();
    event.platform = "android";
    unity()->SendSessionEvent(&event, nullptr);
    unity()->scanUnityEventLogSend();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(unity()->sendingCount(), 1u) << "the scan passes over both equal records";
    server.openGate("reply");
    settle();
    EXPECT_EQ(unity()->getSessionRecords().size(), 1u) << "one accepted reply removes one record";
    EXPECT_EQ(unity()->sendingCount(), 0u);
    unity()->scanUnityEventLogSend();
    settle();
    EXPECT_EQ(queries("session").size(), 2u);
    EXPECT_TRUE(unity()->getSessionRecords().empty());
}

TEST_F(UnityEventManagerTest, AScanWithoutTheAdvertisingIdOnlyLogs) {
    refuse();
    unity()->SendSessionEventByAuto();
    unity()->UnityPurchaseEventCountEcpm(0.2f);
    settle();
    store().setStringForKey(IDFATool::kIdfaRealKey, "");
    engine::CapturingLog log;
    const size_t before = server.requestCount();
    unity()->scanUnityEventLogSend();
    settle();
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_EQ(log.count("SendSessionEvent_ParaIDFAError_"), 1u);
    EXPECT_EQ(log.count("SendPurchaseEvent_ParaIDFAError_"), 1u);
}

TEST_F(UnityEventManagerTest, AnotherChannelSendsOnceAndQueuesNothing) {
    holdChannel("facebook");
    refuse();
    UnityEventManager::scanUnityEventRevenue();
    unity()->SendSessionEventByAuto();
    unity()->UnityPurchaseEventCountEcpm(0.2f);
    tick();
    tick();
    step();
    unity()->scanUnityEventLogSend();
    settle();
    EXPECT_EQ(queries("session").size(), 1u);
    EXPECT_EQ(queries("purchase").size(), 1u);
    EXPECT_TRUE(queries("ad_revenue").empty());
    EXPECT_TRUE(unity()->getSessionRecords().empty());
    EXPECT_TRUE(unity()->getPurchaseRecords().empty());
    for (const std::string& query : queries()) EXPECT_EQ(query.rfind("aid=", 0), 0u) << query;
}

TEST_F(UnityEventManagerTest, WithoutIdsNothingGoesOut) {
    unity()->SaveActData("cmp", "", "game");
    engine::CapturingLog log;
    unity()->SendSessionEventByAuto();
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(unity()->getSessionRecords().size(), 1u);
    EXPECT_EQ(unity()->sendingCount(), 0u);
    EXPECT_TRUE(log.contains("SendSessionEvent_ParaIDError_"));
}

TEST_F(UnityEventManagerTest, QueuesSurviveARestartWhateverTheirLength) {
    refuse();
    for (int i = 0; i < 300; ++i) unity()->setNewEventRecordPurchase(1700000000 + i, 0.25f);
    unity()->setNewEventRecordSession("17");
    unity()->setNewEventRecordSession("");
    unity()->setNewEventRecordAdRevenue(1700000001, 0.5f);
    ASSERT_GE(store().getStringForKey(UnityEventManager::kPurchaseQueueKey, "").size(), 5000u);
    EXPECT_EQ(store().getStringForKey(UnityEventManager::kSessionQueueKey, ""), "17*");
    EXPECT_EQ(store().getStringForKey(UnityEventManager::kAdRevenueQueueKey, ""), "[[1700000001, 0.5]]");
    UnityEventManager::destroyInstance();
    EXPECT_EQ(unity()->getPurchaseRecords().size(), 300u);
    EXPECT_EQ(unity()->getSessionRecords(), std::vector<std::string>{"17"});
    EXPECT_EQ(unity()->getAdRevenueRecords().size(), 1u);
    EXPECT_EQ(unity()->getGamerId(), "gamer");

    store().setStringForKey(UnityEventManager::kSessionQueueKey, "a**b");
    store().setStringForKey(UnityEventManager::kPurchaseQueueKey, "[[5, 1.5], 7, [6, \"x\"], [5, 2.5]]");
    UnityEventManager::destroyInstance();
    EXPECT_EQ(unity()->getSessionRecords(), (std::vector<std::string>{"a", "", "b"}));
    ASSERT_EQ(unity()->getPurchaseRecords().size(), 1u);
    EXPECT_FLOAT_EQ(unity()->getPurchaseRecords().at(5), 2.5f);
}

TEST_F(UnityEventManagerTest, IdsAreSentPercentEncoded) {
    unity()->SaveActData("c&1", "g 2", "game");
    unity()->SendSessionEventByAuto();
    settle();
    const std::string query = queries().at(0);
    EXPECT_NE(query.find("&campaign_id=c%261&"), std::string::npos) << query;
    EXPECT_EQ(query.substr(query.size() - 12), "gamer_id=g+2");
}

}  // namespace
