#include "kestrow_sdk/KestRowClass/Conversion/AdMobNetWork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../AdSource/FakeAttributionJava.h"
#include "NetTest.h"
#include "engine/base/Log.h"
#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobSenders.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

using testsupport::LoopbackRoute;

struct Heard {
    std::string channel, subchannel, material, country, error;
    float price;
    S2SRESULT_TYPE type;
};
std::vector<Heard> firstHeard;
std::vector<Heard> secondHeard;

Heard copy(const AdMobResponseEvent* r) {
    return {r->GetChannel(), r->GetSubchannel(), r->GetMaterial(), r->GetCountry(), r->GetErrorMsg(), r->GetPrice(),
            r->GetResultType()};
}
void hearFirst(AdMobResponseEvent* response) { firstHeard.push_back(copy(response)); }
void hearSecond(AdMobResponseEvent* response) { secondHeard.push_back(copy(response)); }

class AdMobNetWorkTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        forget();
        firstHeard.clear();
        secondHeard.clear();
        testsupport::FakeAttributionJava::storeIdfa("idfa-1");
    }
    void TearDown() override {
        forget();
        NetTest::TearDown();
    }
    static void forget() {
        AdMobNetWork::destroyInstance();
        IDFATool::destroyInstance();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
    }
    static AdMobNetWork* network() { return AdMobNetWork::getInstance(nullptr, nullptr); }

    void timeAnswers(std::string body) { server.route(AdMobNetWork::kTimePath, LoopbackRoute::answer(200, std::move(body))); }
    void conversionAnswers(int status, std::string body) {
        server.route(AdMobNetWork::kConversionPath, LoopbackRoute::answer(status, std::move(body)));
    }
    std::vector<testsupport::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<testsupport::RecordedRequest> found;
        for (const auto& request : server.requests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }
    // Runs a send through its time answer and its conversion reply.
    void finish() {
        settle();
        settle();
    }
    // One send's reply handler hears the reply.
    Heard replyTo(int status, const std::string& body) {
        timeAnswers(R"({"client_ip": "1.2.3.4", "unixtime": 5})");
        conversionAnswers(status, body);
        SendFirstOpenEvent("tok", "link", hearFirst);
        finish();
        EXPECT_EQ(firstHeard.size(), 1u) << body;
        return firstHeard.empty() ? Heard{} : firstHeard.back();
    }
    std::vector<std::string> analyticsTimes() const {
        std::vector<std::string> found;
        for (const auto& call : java.callsTo("SendGoogleAnalyticsEventLog")) found.push_back(call.arguments[1].asText());
        return found;
    }
};

TEST_F(AdMobNetWorkTest, ASendIsNumberedAndLeavesThePendingMapWhenPosted) {
    timeAnswers(R"({"client_ip": "1.2.3.4", "unixtime": 1700000000})");
    conversionAnswers(200, "{}");
    SendGoogleEventSessionStart("tok", "link", nullptr);
    EXPECT_EQ(network()->getRequestCount(), 1);
    EXPECT_EQ(network()->pendingCount(), 1u);
    settle();
    EXPECT_EQ(network()->pendingCount(), 0u);
    settle();
    const auto posts = requestsTo(AdMobNetWork::kConversionPath);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_TRUE(posts[0].https);
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_EQ(posts[0].body, "");
    EXPECT_EQ(posts[0].query,
              "dev_token=tok&link_id=link&app_event_type=session_start&rdid=idfa-1&id_type=advertisingid&lat=0"
              "&app_version=0&os_version=0&sdk_version=0&timestamp=1700000000.123456");
    EXPECT_TRUE(requestsTo(AdMobNetWork::kTimePath)[0].https);
}

TEST_F(AdMobNetWorkTest, TheFirstTokenAndLinkIdStay) {
    AdMobNetWork* first = AdMobNetWork::getInstance("first", "one");
    EXPECT_EQ(AdMobNetWork::getInstance("second", "two"), first);
    EXPECT_EQ(network()->getDevToken(), "first");
    timeAnswers("{}");
    conversionAnswers(200, "{}");
    SendGoogleEventViewItemList("second", "two", nullptr);
    finish();
    EXPECT_EQ(requestsTo(AdMobNetWork::kConversionPath)[0].query.rfind("dev_token=first&link_id=one&", 0), 0u);
}

TEST_F(AdMobNetWorkTest, PurchaseAndCustomForms) {
    timeAnswers("{}");
    conversionAnswers(200, "{}");
    SendGoogleEventInAppPurchase("tok", "link", nullptr, 0.005f);
    finish();
    SendCustomEvent("tok", "link", "Every005Worth", nullptr);
    finish();
    const auto posts = requestsTo(AdMobNetWork::kConversionPath);
    ASSERT_EQ(posts.size(), 2u);
    const std::string purchase = posts[0].query;
    EXPECT_NE(purchase.find("&app_event_type=in_app_purchase&"), std::string::npos);
    EXPECT_EQ(purchase.substr(purchase.size() - 30), "value=0.0050&currency_code=USD");
    EXPECT_NE(purchase.find("timestamp=0.123456&value"), std::string::npos) << "an answer without members";
    EXPECT_EQ(posts[1].query.rfind("dev_token=tok&link_id=link&&app_event_type=custom&app_event_name=Every005Worth&"
                                   "rdid=",
                                   0),
              0u);
}

TEST_F(AdMobNetWorkTest, TheTimeAnswerGivesTheTimestampAndAnalyticsTheIp) {
    timeAnswers(R"({"client_ip": "9.8.7.6", "unixtime": 1234.9})");
    conversionAnswers(200, "{}");
    SendGoogleEventAddToCart("tok", "link", nullptr);
    finish();
    const std::string query = requestsTo(AdMobNetWork::kConversionPath)[0].query;
    EXPECT_EQ(query.substr(query.size() - 21), "timestamp=1234.123456");
    const auto events = analyticsTimes();
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().find("9.8.7.6"), std::string::npos) << events.back();
}

TEST_F(AdMobNetWorkTest, ATimeAnswerThatIsNoJsonEndsTheSend) {
    timeAnswers("not json");
    conversionAnswers(200, "{}");
    server.route(AdMobNetWork::kFallbackTimePath, LoopbackRoute::answer(200, R"({"ip": "1", "time": 2})"));
    SendFirstOpenEvent("tok", "link", hearFirst);
    finish();
    EXPECT_TRUE(requestsTo(AdMobNetWork::kFallbackTimePath).empty());
    EXPECT_TRUE(requestsTo(AdMobNetWork::kConversionPath).empty());
    EXPECT_TRUE(firstHeard.empty());
    EXPECT_EQ(network()->pendingCount(), 0u) << "the dropped send leaves the map";
}

TEST_F(AdMobNetWorkTest, TheFallbackAnswersWhenThePublicServiceFails) {
    server.route(AdMobNetWork::kTimePath, LoopbackRoute::answer(500, R"({"client_ip": "x", "unixtime": 1})"));
    server.route(AdMobNetWork::kFallbackTimePath, LoopbackRoute::answer(200, R"({"ip": "5.5.5.5", "time": 77})"));
    conversionAnswers(200, R"({"ad_events": [], "errors": [], "attributed": false})");
    SendFirstOpenEvent("tok", "link", hearFirst);
    settle();
    finish();
    ASSERT_EQ(requestsTo(AdMobNetWork::kFallbackTimePath).size(), 1u);
    EXPECT_TRUE(requestsTo(AdMobNetWork::kFallbackTimePath)[0].https);
    const std::string query = requestsTo(AdMobNetWork::kConversionPath).at(0).query;
    EXPECT_EQ(query.substr(query.size() - 19), "timestamp=77.123456");
    ASSERT_EQ(firstHeard.size(), 1u);
    EXPECT_EQ(firstHeard[0].type, S2SRESULT_TYPE_NotAttributed);
}

TEST_F(AdMobNetWorkTest, BothTimeLookupsFailing) {
    SendFirstOpenEvent("tok", "link", hearFirst);
    settle();
    settle();
    ASSERT_EQ(firstHeard.size(), 1u);
    EXPECT_EQ(firstHeard[0].type, S2SRESULT_TYPE_Failure);
    EXPECT_EQ(firstHeard[0].error, "[err 5]: ip time");
    EXPECT_TRUE(requestsTo(AdMobNetWork::kConversionPath).empty());
    EXPECT_EQ(network()->pendingCount(), 0u);
}

TEST_F(AdMobNetWorkTest, FailedReplies) {
    struct Row {
        int status;
        const char* body;
        const char* error;
    };
    const Row rows[] = {
        {500, "x", "[err 4]:x"},
        {200, "not json", "[err 3]: no Response data"},
        {200, "{}", "[err 7]:{}"},
        {200, R"({"ad_events": 3})", R"([err 7]:{"ad_events": 3})"},
        {200, R"({"ad_events": [], "errors": []})", R"([err 6]:{"ad_events": [], "errors": []})"},
        {200, R"({"ad_events": [], "errors": [1], "attributed": false})",
         R"([err 6]:{"ad_events": [], "errors": [1], "attributed": false})"},
        {200, R"({"ad_events": [5]})", R"([err 1]:{"ad_events": [5]})"},
        {200, R"({"ad_events": [{"external_customer_id": 987}]})", "[err 2]:"},
    };
    for (const Row& row : rows) {
        firstHeard.clear();
        const Heard heard = replyTo(row.status, row.body);
        EXPECT_EQ(heard.type, S2SRESULT_TYPE_Failure) << row.body;
        EXPECT_EQ(heard.error, row.error);
        EXPECT_EQ(heard.channel + heard.country + heard.material, "");
    }
}

TEST_F(AdMobNetWorkTest, AnAttributedReplyAndItsCampaignName) {
    const Heard heard = replyTo(
        200,
        R"({"ad_events": [{"external_customer_id": 987, "campaign_name": "G美国_a_b_c_d_e_f_g@1.5@x&2&y"}, 4]})");
    EXPECT_EQ(heard.type, S2SRESULT_TYPE_Attributed);
    EXPECT_EQ(heard.channel, "GoogleS2S");
    EXPECT_EQ(heard.subchannel, "G美国_a_b_c_d_e_f_g@1.5@x&2&y");
    EXPECT_EQ(heard.material, "987");
    EXPECT_EQ(heard.country, "US");
    EXPECT_FLOAT_EQ(heard.price, 3.0f);
    EXPECT_EQ(heard.error, "");
}

TEST_F(AdMobNetWorkTest, CampaignNameDecoding) {
    struct Row {
        const char* name;
        const char* country;
        const char* material;
        float price;
    };
    const Row rows[] = {
        {"G捷克_a_b_c_d_e_f_g@1.5@x&2&y", "CS", "987", 3.0f},
        {"G火星_a_b_c_d_e_f_g@1.5@x&2&y", "", "987", 3.0f},
        {"G美国_a_b_c_d_e_f@1.5@x&2&y", "", "", 0.0f},
        {"G美国_a_b_c_d_e_f_g_h@1.5@x&2&y", "", "", 0.0f},
        {"abc", "", "", 0.0f},
    };
    for (const Row& row : rows) {
        const AdMobResponseEvent record = AdMobNetWork::decodeCampaign("987", row.name);
        EXPECT_EQ(record.GetResultType(), S2SRESULT_TYPE_Attributed) << row.name;
        EXPECT_EQ(record.GetSubchannel(), row.name);
        EXPECT_EQ(record.GetCountry(), row.country) << row.name;
        EXPECT_EQ(record.GetMaterial(), row.material) << row.name;
        EXPECT_FLOAT_EQ(record.GetPrice(), row.price) << row.name;
    }
}

TEST_F(AdMobNetWorkTest, OverlappingSendsKeepTheirOwnHandlers) {
    server.route(AdMobNetWork::kTimePath, LoopbackRoute::answer(200, "{}").heldBy("time"));
    conversionAnswers(200, R"({"ad_events": [], "errors": [], "attributed": false})");
    KestrowPlatform::getInstance();
    SendFirstOpenEvent("tok", "link", hearFirst);
    testsupport::FakeAttributionJava::storeIdfa("idfa-2");
    SendGoogleEventSessionStart("tok", "link", hearSecond);
    ASSERT_TRUE(server.waitForRequests(2));
    server.openGate("time");
    finish();
    ASSERT_EQ(firstHeard.size(), 1u);
    ASSERT_EQ(secondHeard.size(), 1u);
    std::vector<std::string> rdids;
    for (const auto& post : requestsTo(AdMobNetWork::kConversionPath)) {
        rdids.push_back(post.query.substr(post.query.find("rdid="), 11));
    }
    std::sort(rdids.begin(), rdids.end());
    EXPECT_EQ(rdids, (std::vector<std::string>{"rdid=idfa-1", "rdid=idfa-2"}));
}

TEST_F(AdMobNetWorkTest, ValuesArePercentEncodedAndALongTokenIsSentWhole) {
    timeAnswers("{}");
    conversionAnswers(200, "{}");
    const std::string token(450, 't');
    SendCustomEvent(token.c_str(), "a&b", "x y", nullptr);
    engine::CapturingLog log;
    KestrowTool::SetLogMode(true);
    finish();
    const std::string query = requestsTo(AdMobNetWork::kConversionPath).at(0).query;
    EXPECT_EQ(query.rfind("dev_token=" + token + "&link_id=a%26b&&app_event_type=custom&app_event_name=x+y&", 0), 0u);
    EXPECT_FALSE(log.contains(token)) << "the token is never logged";
}

TEST_F(AdMobNetWorkTest, NothingIsSentWhileTheIdIsUnknown) {
    engine::UserDefault::getInstance().setStringForKey(IDFATool::kIdfaRealKey, "");
    SendFirstOpenEvent("tok", "link", hearFirst);
    runFor(2.0);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(firstHeard.empty());
}

}  // namespace
