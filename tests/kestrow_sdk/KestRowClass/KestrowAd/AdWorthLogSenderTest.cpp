#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthLogSender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetTest.h"
#include "engine/assets/UserDefault.h"

namespace {

using ad::AdWorthLogSender;
using testsupport::LoopbackRoute;

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
AdWorthLogSender* logSender() { return AdWorthLogSender::getInstance(); }

class AdWorthLogSenderTest : public testsupport::NetTest {
protected:
    static void setClock(int64_t seconds) { engine::Clock::setMillisecondsSinceEpoch(seconds * 1000); }
};

TEST_F(AdWorthLogSenderTest, ACountryIsRecordedOnlyWhenItChanges) {
    EXPECT_EQ(logSender()->onAdWorthCountryGot("US")["country"].string_value(), "US");
    EXPECT_EQ(store().getStringForKey(AdWorthLogSender::kCountryKey, ""), "US");
    EXPECT_TRUE(logSender()->onAdWorthCountryGot("US").is_null()) << "the same country again";
    restart();
    EXPECT_TRUE(logSender()->onAdWorthCountryGot("US").is_null()) << "also in the next process";
    EXPECT_EQ(logSender()->onAdWorthCountryGot("CA")["id"].int_value(), 2);
    EXPECT_EQ(store().getStringForKey(AdWorthLogSender::kCountryKey, ""), "CA");
}

TEST_F(AdWorthLogSenderTest, TheRecordsOfEachEvent) {
    const json11::Json failedWithFlag = logSender()->onAdLoadFailed("admob_inter_1", true, "no fill");
    EXPECT_EQ(failedWithFlag["result"].int_value(), 2);
    EXPECT_FALSE(failedWithFlag.object_items().count("err_msg"));
    const json11::Json failed = logSender()->onAdLoadFailed("kestrow_inter", false, "");
    EXPECT_EQ(failed["result"].int_value(), 3);
    EXPECT_TRUE(failed.object_items().count("err_msg"));
    EXPECT_EQ(failed["ad_id"].string_value(), "kestrow_inter");

    struct Row {
        json11::Json record;
        int id;
        size_t members;
    };
    const Row rows[] = {
        {logSender()->onLevelStart(12), 3, 2},
        {logSender()->onAdLoadSuccessed("k"), 4, 3},
        {logSender()->onAdShow("k"), 5, 2},
        {logSender()->onAdClicked("k"), 6, 2},
        {logSender()->onAdSourceGot("s2s", "unityads", "f", "c", "DE", 1.5f, ""), 7, 8},
        {logSender()->onAdShouldShow_Banner(), 8, 2},
        {logSender()->onAdShouldShow_Interstitial(), 8, 2},
        {logSender()->onAppResume(), 9, 1},
        {logSender()->onAppPause(), 10, 1},
        {logSender()->onGotIPAndServerTime("1.2.3.4", 99), 11, 2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.record["id"].int_value(), row.id) << row.record.dump();
        EXPECT_EQ(row.record.object_items().size(), row.members) << row.record.dump();
    }
    EXPECT_EQ(rows[0].record["level_id"].int_value(), 12);
    EXPECT_EQ(rows[4].record["price"].number_value(), 1.5);
    EXPECT_EQ(rows[6].record["ad_type"].int_value(), 2);
    EXPECT_EQ(logSender()->recordCount(), 0u) << "nothing is kept";
    EXPECT_EQ(server.requestCount(), 0u) << "nothing is sent";
}

TEST_F(AdWorthLogSenderTest, TheRegistrationIsBuiltOnce) {
    const json11::Json first = logSender()->_registUser();
    EXPECT_EQ(first["id"].int_value(), 1);
    EXPECT_EQ(first["sdk_ver"].int_value(), 4);
    EXPECT_TRUE(store().getBoolForKey(AdWorthLogSender::kRegisteredKey, false));
    EXPECT_TRUE(logSender()->_registUser().is_null());
}

TEST_F(AdWorthLogSenderTest, TheLogIndexWraps) {
    store().setIntegerForKey(AdWorthLogSender::kLogIndexKey, 2147483645);
    EXPECT_EQ(logSender()->_logIndex(), 0);
    EXPECT_EQ(store().getIntegerForKey(AdWorthLogSender::kLogIndexKey, -1), 0);
    store().setIntegerForKey(AdWorthLogSender::kLogIndexKey, 5);
    EXPECT_EQ(logSender()->_logIndex(), 6);
    store().setIntegerForKey(AdWorthLogSender::kLogIndexKey, 2147483644);
    EXPECT_EQ(logSender()->_logIndex(), 2147483645);
}

TEST_F(AdWorthLogSenderTest, TheLocalTime) {
    setClock(1772323200 + 3661);
    EXPECT_EQ(logSender()->_localTime(), "2026-03-01 01:01:01");
}

TEST_F(AdWorthLogSenderTest, APostSucceedsOnlyOnAPlainOk) {
    struct Row {
        int status;
        const char* body;
        const char* outcome;
    };
    for (const Row& row : {Row{200, "ok", "success"}, Row{200, "OK", "failure"}, Row{500, "ok", "failure"},
                           Row{200, "ok\n", "failure"}}) {
        server.route("/log", LoopbackRoute::answer(row.status, row.body));
        std::vector<std::string> outcomes;
        logSender()->_postDataToServer(server.httpUrl("/log"), "{\"cpm\": 1}",
                                       [&outcomes] { outcomes.push_back("success"); },
                                       [&outcomes] { outcomes.push_back("failure"); });
        settle();
        EXPECT_EQ(outcomes, std::vector<std::string>{row.outcome}) << row.status << " " << row.body;
    }
    EXPECT_EQ(server.requests().back().method, "POST");
    EXPECT_EQ(server.requests().back().body, "{\"cpm\": 1}");
}

TEST_F(AdWorthLogSenderTest, AnUnreachableAddressFails) {
    int failures = 0;
    logSender()->_postDataToServer(closedPortUrl() + "/log", "", nullptr, [&failures] { ++failures; });
    settle();
    EXPECT_EQ(failures, 1);
}

}  // namespace
