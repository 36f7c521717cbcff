#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeAttributionJava.h"
#include "NetTest.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceData.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceNetStates.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobNetWork.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobResponseEvent.h"
#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

using adsource::AdSource;
using adsource::AdSourceData;
using adsource::AdSourceUtils;
using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;

AdSourceUtils* manager() { return AdSourceUtils::getInstance(); }
AdSourceData* data() { return AdSourceData::getInstance(); }
adsource::AdSourceNetStates* states() { return adsource::AdSourceNetStates::getInstance(); }
engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

constexpr const char* kAccepted = R"({"status": 1})";

class AdSourceUtilsTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        forget();
        settings.set("attribution", "facebookReferrerHost", "fb");
        attributionJava.install(java);
        KestrowFile::getInstance()->saveFirstVersionCode();
    }
    void TearDown() override {
        forget();
        engine::AutoreleasePool::current().clear();
        NetTest::TearDown();
    }
    static void forget() {
        AdSourceUtils::destroyInstance();
        adsource::AdSourceNetStates::destroyInstance();
        IDFATool::destroyInstance();
        AdMobNetWork::destroyInstance();
        UnityEventManager::destroyInstance();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
    }

    static void receive(adsource::AdSourceFromType fromType, const std::string& channel, const std::string& country = "") {
        manager()->receiveAdSource("test", AdSource::create(fromType, channel, "", "", country, 0.0f, ""));
    }

    // The data objects of one action as the server received them, url-decoded and parsed.
    std::vector<json11::Json> sent(const char* path, const std::string& act) const {
        std::vector<json11::Json> found;
        for (const auto& request : server.requests()) {
            const std::string prefix = "act=" + act + "&data=";
            if (request.path != path || request.query.rfind(prefix, 0) != 0) continue;
            const std::string rest = request.query.substr(prefix.size());
            EXPECT_EQ(rest.substr(rest.size() - 7), "&test=1");
            std::string error;
            const json11::Json list =
                json11::Json::parse(UrlEncodeHelper::url_decode(rest.substr(0, rest.size() - 7)), error);
            EXPECT_EQ(error, "") << rest;
            found.push_back(list[0]);
        }
        return found;
    }
    std::vector<json11::Json> s2sRequests() const { return sent(gateways::kAdTrack, "114"); }
    std::vector<json11::Json> ignoreRequests() const { return sent(gateways::kAdTrack, "112"); }
    std::vector<json11::Json> uploads() const { return sent(gateways::kRemain, "307"); }

    // Session events that reached the install network's conversion service.
    size_t sessionEvents() {
        EXPECT_TRUE(testsupport::waitForNetwork());
        size_t count = 0;
        for (const auto& request : server.requests()) {
            if (request.path == "/v1/events" && request.query.find("&event=session&") != std::string::npos) ++count;
        }
        return count;
    }
    void ownServiceAnswers(const std::string& body) {
        server.route(gateways::kAdTrack, LoopbackRoute::answer(200, body));
    }
    // Everything the upload needs: the real advertising id and the server date.
    void readyToUpload() {
        testsupport::FakeAttributionJava::storeIdfa("idfa-9");
        KestrowPlatform::getInstance()->setLongForKey(AdSourceUtils::kServerLoginDateKey, 20260301);
    }

    testsupport::FakeAttributionJava attributionJava;
};

TEST_F(AdSourceUtilsTest, AFreshInstallHoldsTheEmptySource) {
    EXPECT_EQ(manager()->getHeldSource()->fromType, adsource::AdSourceFromType_None);
    EXPECT_EQ(manager()->getCurrentChannel() + manager()->getCurrentSubChannelFrom() +
                  manager()->getCurrentSubChannelCreative() + manager()->getCountryCode() +
                  manager()->getCurrentCountry(),
              "");
    EXPECT_EQ(manager()->getCurrentPrice(), 0.0f);
}

TEST_F(AdSourceUtilsTest, TheHeldSourceOnlyRises) {
    attributionJava.referrerApiAnswer = "utm_source=google-play&utm_medium=organic";
    manager()->requestAllSource();
    EXPECT_EQ(manager()->getCurrentChannel(), "google-play") << "the first answer is always held";
    EXPECT_TRUE(data()->isSourceRequestFinished(adsource::AdSourceFromType_GoogleReferrerApi));

    manager()->platformCallback_onFacebookApiGot("zelgame://fb?pid=p1&video=v1&country=DE&price=0.5");
    EXPECT_EQ(manager()->getCurrentChannel(), "facebook");
    EXPECT_EQ(manager()->getCurrentSubChannelFrom(), "p1");
    EXPECT_EQ(manager()->getCurrentSubChannelCreative(), "v1");
    EXPECT_EQ(manager()->getCountryCode(), "DE");
    EXPECT_EQ(ad::AdWorthUtils::getInstance()->country, "DE") << "a held source with a country refreshes the table";
    EXPECT_EQ(attributionJava.callCount("sendUserRetain"), 2u);

    receive(adsource::AdSourceFromType_S2S, "unityads");
    EXPECT_EQ(manager()->getCurrentChannel(), "facebook") << "the own answer ranks lower";
    EXPECT_EQ(data()->getSource(adsource::AdSourceFromType_S2S)->channel, "unityads") << "but it is stored";

    receive(adsource::AdSourceFromType_FacebookApi, "later");
    EXPECT_EQ(manager()->getCurrentChannel(), "facebook") << "an equal priority keeps the first";

    AdMobResponseEvent attributed("GoogleS2S", "campaign", "987", "US", 3.0f, S2SRESULT_TYPE_Attributed);
    manager()->googleS2SAPICallback(&attributed);
    EXPECT_EQ(manager()->getCurrentChannel(), "GoogleS2S");
    EXPECT_EQ(manager()->getCurrentSubChannelCreative(), "987");
    EXPECT_TRUE(data()->isSourceRequestFinished(adsource::AdSourceFromType_GoogleS2SApi));
    EXPECT_EQ(manager()->getGoogleTries(), 1);

    AdSourceUtils::destroyInstance();
    EXPECT_EQ(manager()->getCurrentChannel(), "GoogleS2S") << "the held source survives a restart";
}

TEST_F(AdSourceUtilsTest, ASocialReferrerOutranksTheOwnAnswer) {
    receive(adsource::AdSourceFromType_S2S, "unityads");
    manager()->platformCallback_onGoogleReferrerBroadcastGot("zelgame://fb?pid=9");
    EXPECT_EQ(manager()->getCurrentChannel(), "facebook");
    EXPECT_EQ(manager()->getCurrentSubChannelFrom(), "9");
    EXPECT_FALSE(data()->isSourceRequestFinished(adsource::AdSourceFromType_GoogleBroadcast)) << "never set";
}

TEST_F(AdSourceUtilsTest, TheSocialAnswerNullFinishesWithoutASource) {
    attributionJava.facebookAnswer = "null";
    manager()->requestAllSource();
    EXPECT_TRUE(data()->isSourceRequestFinished(adsource::AdSourceFromType_FacebookApi));
    EXPECT_EQ(states()->getState(adsource::ADSOURCE_NET_TYPE_FacebookApi), adsource::ADSOURCE_NET_STATE_Answered);
    EXPECT_EQ(manager()->getHeldSource()->fromType, adsource::AdSourceFromType_None);
    EXPECT_EQ(store().getStringForKey("asd213_b1_0", "none"), "none");

    attributionJava.facebookAnswer.reset();
    manager()->requestAllSource();
    EXPECT_EQ(attributionJava.callCount("callFacebookApi_engine"), 1u) << "an answered source is not asked again";
    EXPECT_EQ(attributionJava.callCount("requestGoogleReferrerBroadcast"), 2u) << "the broadcast is asked every time";
}

TEST_F(AdSourceUtilsTest, AnEmptyJavaAnswerStillReachesTheManager) {
    attributionJava.facebookAnswer = "";
    attributionJava.referrerApiAnswer = "";
    manager()->requestAllSource();
    EXPECT_TRUE(data()->isSourceRequestFinished(adsource::AdSourceFromType_FacebookApi));
    EXPECT_TRUE(data()->isSourceRequestFinished(adsource::AdSourceFromType_GoogleReferrerApi));
    EXPECT_EQ(manager()->getHeldSource()->fromType, adsource::AdSourceFromType_GoogleReferrerApi)
        << "an empty referrer is a source without a channel";
}

TEST_F(AdSourceUtilsTest, BelowTheStartVersionNothingIsReceived) {
    store().setIntegerForKey("KestrowAppConfig_adSourceFirstSaveVersion_no1", 121);
    KestrowAppConfig::destroyInstance();
    manager()->platformCallback_onGoogleReferrerApiGot("utm_source=google-play");
    EXPECT_TRUE(data()->isSourceRequestFinished(adsource::AdSourceFromType_GoogleReferrerApi));
    EXPECT_EQ(manager()->getHeldSource()->fromType, adsource::AdSourceFromType_None);
    EXPECT_EQ(store().getStringForKey("asd213_b1_3", "none"), "none");
    manager()->requestAllSource();
    EXPECT_TRUE(java.callsTo("requestGoogleReferrerBroadcast").empty());
}

TEST_F(AdSourceUtilsTest, TheOwnAnswerWithNineElements) {
    testsupport::FakeAttributionJava::storeIdfa("idfa-9");
    ownServiceAnswers(R"({"status": 1, "data": ["unityads", "from", "creative", "FR", "2.5", "cmp", "gamer", "game", "1700000123"]})");
    manager()->requestAllSource();
    settle();
    const auto requests = s2sRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["ia"].string_value(), "idfa-9");
    EXPECT_EQ(requests[0]["pn"].string_value(), "com.example.marlowen");
    EXPECT_EQ(requests[0]["ud"].string_value(), KestrowFile::getInstance()->getRandomUUID());
    EXPECT_EQ(manager()->getCurrentChannel(), "unityads");
    EXPECT_EQ(manager()->getCountryCode(), "FR");
    EXPECT_FLOAT_EQ(manager()->getCurrentPrice(), 2.5f);
    EXPECT_EQ(data()->getSource(adsource::AdSourceFromType_S2S)->campaignId, "cmp");
    EXPECT_EQ(store().getIntegerForKey(UnityEventManager::kInstallTimeKey, 0), 1700000123);
    EXPECT_EQ(store().getStringForKey(UnityEventManager::kGamerIdKey, ""), "gamer");
    EXPECT_EQ(sessionEvents(), 1u) << "the automatic session step";
    EXPECT_TRUE(data()->isSourceRequestFinished(adsource::AdSourceFromType_S2S));
    EXPECT_NE(data()->getSourceLogString().find("@@_@@callS2SApi_start@@_@@callS2SApi_finish@_@{\"status\": 1"),
              std::string::npos);
    manager()->requestAllSource();
    settle();
    EXPECT_EQ(s2sRequests().size(), 1u) << "a finished source is not asked again";
}

TEST_F(AdSourceUtilsTest, AnOwnAnswerWithAnEmptyChannelKeepsTheIdsButMakesNoSource) {
    testsupport::FakeAttributionJava::storeIdfa("idfa-9");
    ownServiceAnswers(R"({"status": 1, "data": ["", "f", "c", "FR", "1", "cmp", "gamer", "game", "77x"]})");
    manager()->callS2SApi();
    settle();
    EXPECT_EQ(manager()->getHeldSource()->fromType, adsource::AdSourceFromType_None);
    EXPECT_EQ(store().getIntegerForKey(UnityEventManager::kInstallTimeKey, 0), 77);
    EXPECT_EQ(store().getStringForKey(UnityEventManager::kCampaignIdKey, ""), "cmp");
    EXPECT_EQ(store().getStringForKey(UnityEventManager::kGameIdKey, ""), "game");
    EXPECT_EQ(sessionEvents(), 1u) << "the automatic session step";
    EXPECT_TRUE(data()->isSourceRequestFinished(adsource::AdSourceFromType_S2S));
}

TEST_F(AdSourceUtilsTest, AnOwnAnswerOfAnotherLengthBlocksTheRequestForTheRun) {
    testsupport::FakeAttributionJava::storeIdfa("idfa-9");
    ownServiceAnswers(R"({"status": 1, "data": ["a", "b", "c", "d", "e", "f", "g"]})");
    manager()->callS2SApi();
    settle();
    EXPECT_FALSE(data()->isSourceRequestFinished(adsource::AdSourceFromType_S2S));
    EXPECT_EQ(manager()->getHeldSource()->fromType, adsource::AdSourceFromType_None);
    EXPECT_FALSE(store().hasKey(UnityEventManager::kInstallTimeKey));
    manager()->callS2SApi();
    settle();
    EXPECT_EQ(s2sRequests().size(), 1u);
    adsource::AdSourceNetStates::destroyInstance();
    manager()->callS2SApi();
    settle();
    EXPECT_EQ(s2sRequests().size(), 2u) << "the next run asks again";
}

TEST_F(AdSourceUtilsTest, AFailedOwnRequestIsDueAgain) {
    manager()->callS2SApi();
    EXPECT_EQ(server.requestCount(), 0u) << "no advertising id, no request";
    testsupport::FakeAttributionJava::storeIdfa("idfa-9");
    server.route(gateways::kAdTrack, LoopbackRoute::answer(500, ""));
    manager()->callS2SApi();
    runFor(16.0);
    EXPECT_EQ(s2sRequests().size(), 4u) << "the client's three retries";
    EXPECT_EQ(states()->getState(adsource::ADSOURCE_NET_TYPE_S2S), adsource::ADSOURCE_NET_STATE_Failed);
    ownServiceAnswers(R"({"status": 0})");
    manager()->callS2SApi();
    settle();
    EXPECT_EQ(s2sRequests().size(), 5u);
    EXPECT_EQ(states()->getState(adsource::ADSOURCE_NET_TYPE_S2S), adsource::ADSOURCE_NET_STATE_Failed);
}

TEST_F(AdSourceUtilsTest, TheIgnoreRequestIsSentOnceAndOnlyWithAnOwnChannel) {
    testsupport::FakeAttributionJava::storeIdfa("idfa-9");
    ownServiceAnswers(kAccepted);
    manager()->platformCallback_onFacebookApiGot("zelgame://fb?pid=1");
    settle();
    EXPECT_TRUE(ignoreRequests().empty()) << "no own channel stored";

    receive(adsource::AdSourceFromType_S2S, "unityads");
    settle();
    const auto requests = ignoreRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["cn"].string_value(), "unityads");
    EXPECT_EQ(requests[0]["ia"].string_value(), "idfa-9");
    EXPECT_EQ(requests[0]["pn"].string_value(), "com.example.marlowen");
    EXPECT_TRUE(data()->isIgnoreS2SRequestSent());
    EXPECT_NE(data()->getSourceLogString().find("ignoreS2SUser_start@@_@@ignoreS2SUser_finish@_@"),
              std::string::npos);

    receive(adsource::AdSourceFromType_GoogleReferrerApi, "x");
    settle();
    EXPECT_EQ(ignoreRequests().size(), 1u) << "once per install";
}

TEST_F(AdSourceUtilsTest, TheUploadCarriesThirtyValues) {
    readyToUpload();
    server.route(gateways::kRemain, LoopbackRoute::answer(200, kAccepted));
    data()->saveAdSource(AdSource::create(adsource::AdSourceFromType_S2S, "own", "of", "oc", "IT", 0.25f, ""));
    manager()->platformCallback_onFacebookApiGot("zelgame://fb?pid=p&video=v&country=DE&price=1.5");
    settle();
    const auto sentUploads = uploads();
    ASSERT_EQ(sentUploads.size(), 1u);
    const json11::Json::array& values = sentUploads[0]["i"].array_items();
    ASSERT_EQ(values.size(), 30u);
    EXPECT_EQ(values[0].int_value(), 20260301);
    EXPECT_EQ(values[1].string_value(), KestrowFile::getInstance()->getRandomUUID());
    EXPECT_EQ(values[2].string_value(), "idfa-9");
    EXPECT_EQ(values[3].string_value(), "facebook");
    EXPECT_EQ(values[6].string_value(), "DE");
    EXPECT_EQ(values[7].number_value(), 1.5);
    EXPECT_EQ(values[12].string_value(), "p");
    EXPECT_EQ(values[15].number_value(), 1.5);
    EXPECT_EQ(values[16].string_value(), "own");
    EXPECT_EQ(values[19].string_value(), "IT");
    EXPECT_EQ(values[20].number_value(), 0.25);
    EXPECT_TRUE(values[24].is_number());
    EXPECT_EQ(values[29].string_value(), "");
    EXPECT_EQ(sentUploads[0]["p"].string_value(), "com.example.marlowen");
    EXPECT_TRUE(data()->isLogSynched());
}

TEST_F(AdSourceUtilsTest, AnUploadAskedForWhileOneIsUnderWayRunsOnceAfterIt) {
    readyToUpload();
    server.route(gateways::kRemain, LoopbackRoute::answer(200, kAccepted).heldBy("upload"));
    receive(adsource::AdSourceFromType_GoogleReferrerApi, "a");
    ASSERT_TRUE(server.waitForRequests(1));
    manager()->sendLogs();
    manager()->sendLogs();
    EXPECT_TRUE(manager()->isResendPending());
    server.openGate("upload");
    settle();
    settle();
    EXPECT_EQ(uploads().size(), 2u);
    EXPECT_FALSE(manager()->isResendPending());
    EXPECT_TRUE(data()->isLogSynched());
    manager()->sendLogs();
    settle();
    EXPECT_EQ(uploads().size(), 2u) << "nothing changed since";
}

TEST_F(AdSourceUtilsTest, WithoutAServerDateTheJavaSideIsAskedAndNothingIsSent) {
    testsupport::FakeAttributionJava::storeIdfa("idfa-9");
    receive(adsource::AdSourceFromType_GoogleReferrerApi, "a");
    settle();
    EXPECT_TRUE(uploads().empty());
    EXPECT_EQ(attributionJava.callCount("requestServerDate"), 1u);
    EXPECT_FALSE(data()->isLogSynched());

    attributionJava.serverDate = 20260302;
    server.route(gateways::kRemain, LoopbackRoute::answer(200, kAccepted));
    manager()->sendLogs();
    manager()->sendLogs();
    settle();
    ASSERT_EQ(uploads().size(), 1u) << "the date arrives; the next upload goes";
    EXPECT_EQ(uploads()[0]["i"][0].int_value(), 20260302);
}

TEST_F(AdSourceUtilsTest, AFailedUploadLeavesTheFlagFalse) {
    readyToUpload();
    server.route(gateways::kRemain, LoopbackRoute::answer(200, R"({"status": 2})"));
    receive(adsource::AdSourceFromType_GoogleReferrerApi, "a");
    settle();
    EXPECT_EQ(states()->getState(adsource::ADSOURCE_NET_TYPE_SendLogs), adsource::ADSOURCE_NET_STATE_Failed);
    EXPECT_FALSE(data()->isLogSynched());
}

TEST_F(AdSourceUtilsTest, EveryReceivedSourceAsksRetentionForAReport) {
    KestrowRetained::getInstance()->setSendDay();
    EXPECT_FALSE(KestrowRetained::getInstance()->isIntervalSendDayFinished());
    receive(adsource::AdSourceFromType_GoogleReferrerApi, "a");
    EXPECT_TRUE(KestrowRetained::getInstance()->isIntervalSendDayFinished());
}

}  // namespace
