#include "kestrow_sdk/KestRowClass/Config/KestrowServerConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "NetTest.h"
#include "ScrambledPayload.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

using platform::FakeJavaApplication;
using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;

KestrowServerConfig* config() { return KestrowServerConfig::getInstance(); }

std::string readSource(const std::string& name) {
    std::ifstream in(std::string(MARLOWEN_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string documentWith(const std::string& marker, const std::string& parameters) {
    return json11::Json(json11::Json::object{{"ad", json11::Json::object{{"marker", marker}}},
                                             {"parameters", parameters}})
        .dump();
}

// The accounts service's reply carrying a document.
std::string replyWith(const std::string& document, const json11::Json& adVersion = "7") {
    return json11::Json(json11::Json::object{
                            {"data", json11::Json::object{{"adJson", testing_support::scramblePayload(document, 8)},
                                                          {"adVersion", adVersion}}}})
        .dump();
}

class KestrowServerConfigTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        KestrowServerConfig::destroyInstance();
    }
    void TearDown() override {
        KestrowServerConfig::destroyInstance();
        NetTest::TearDown();
    }
    void restartConfig() {
        KestrowServerConfig::destroyInstance();
        restart();
    }
    std::string stored() { return FakeJavaApplication::shared().storedString("KestrowServerConfig120"); }
    std::string marker() { return config()->getJsonServerConfig()["ad"]["marker"].string_value(); }
};

TEST_F(KestrowServerConfigTest, AVersionsFirstRunUsesTheShippedFileUntilTheServerAnswers) {
    writeFile("ad.json", documentWith("shipped", "{\"LSR\": \"0\"}"));
    config()->init();
    EXPECT_EQ(marker(), "shipped");
    EXPECT_EQ(stored(), documentWith("shipped", "{\"LSR\": \"0\"}")) << "stored unchanged under the version";

    server.route(gateways::kAccounts, LoopbackRoute::answer(200, replyWith(documentWith("server", "{\"IFU\": \"0\"}"))));
    KestrowSdk::getInstance()->requestConfigDataFromServer();
    settle();
    EXPECT_EQ(marker(), "shipped") << "the start-up document stays for the run";
    EXPECT_EQ(stored(), documentWith("server", "{\"IFU\": \"0\"}"));
    EXPECT_EQ(KestrowFile::getInstance()->getServerConfigAdVersion(), 7);

    restartConfig();
    config()->init();
    EXPECT_EQ(marker(), "server");
}

TEST_F(KestrowServerConfigTest, TheServerReceivesTheRequestObjectExactly) {
    server.route(gateways::kAccounts, LoopbackRoute::answer(200, "{}"));
    KestrowFile::getInstance()->setServerConfigAdVersion(3);
    KestrowSdk::getInstance()->requestConfigDataFromServer();
    settle();
    ASSERT_EQ(server.requestCount(), 1u);
    const std::string query = server.requests()[0].query;
    ASSERT_EQ(query.rfind("act=105&data=", 0), 0u);
    EXPECT_EQ(UrlEncodeHelper::url_decode(query.substr(13)),
              "{\"sdkVersion\":\"2\",\"appVersion\":\"120\",\"adVersion\":\"3\",\"packname\":\"com.example.marlowen\","
              "\"uid\":\"" + KestrowFile::getInstance()->getRandomUUID() + "\"}");
    EXPECT_EQ(KestrowFile::getInstance()->getRandomUUID().size(), 50u);
}

TEST_F(KestrowServerConfigTest, ADocumentWithoutAdChangesNothingButTheVersion) {
    writeFile("ad.json", documentWith("shipped", "{\"IFU\": \"1\", \"FUTPN\": \"\"}"));
    config()->init();
    const std::string before = stored();
    server.route(gateways::kAccounts,
                 LoopbackRoute::answer(200, replyWith("{\"parameters\": \"{\\\"IFU\\\": \\\"1\\\", \\\"FUTPN\\\": \\\"com.x\\\"}\"}")));
    KestrowSdk::getInstance()->requestConfigDataFromServer();
    settle();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(config()->getParametersForKey("FUTPN"), "");
    EXPECT_TRUE(java.callsTo("forceUpdateGame").empty());
    EXPECT_EQ(KestrowFile::getInstance()->getServerConfigAdVersion(), 7);
}

TEST_F(KestrowServerConfigTest, BrokenRepliesEndQuietly) {
    writeFile("ad.json", documentWith("shipped", "{}"));
    config()->init();
    const std::string before = stored();
    for (const std::string& body : {std::string("not json"), std::string("{}"), std::string("{\"data\": 1}"),
                                    std::string("{\"data\": {\"adJson\": \"garbage\"}}")}) {
        server.route(gateways::kAccounts, LoopbackRoute::answer(200, body));
        KestrowSdk::getInstance()->requestConfigDataFromServer();
        settle();
        EXPECT_EQ(stored(), before) << body;
    }
    server.route(gateways::kAccounts, LoopbackRoute::answer(200, replyWith(documentWith("x", "{}"), 9)));
    KestrowSdk::getInstance()->requestConfigDataFromServer();
    settle();
    EXPECT_EQ(KestrowFile::getInstance()->getServerConfigAdVersion(), 0) << "a number is no decimal text";
}

TEST_F(KestrowServerConfigTest, AStoredTextThatDoesNotParseIsKeptAndTheShippedFileUnused) {
    writeFile("ad.json", documentWith("shipped", "{}"));
    KestrowFile::getInstance()->setServerConfig("{broken");
    config()->init();
    EXPECT_TRUE(config()->getJsonServerConfig().is_null());
    EXPECT_EQ(stored(), "{broken");
    EXPECT_EQ(config()->getParametersForKey("LSR"), "");
    EXPECT_EQ(KestrowFile::getInstance()->getLevelStatisticsUserState(), 0) << "no rate: not sampled";
}

TEST_F(KestrowServerConfigTest, AForcedUpdateNeedsItsPackageName) {
    writeFile("ad.json", documentWith("shipped", "{\"IFU\": \"1\", \"FUTPN\": \"\"}"));
    config()->init();
    EXPECT_TRUE(java.callsTo("forceUpdateGame").empty());
    config()->updateJsonParameters(documentWith("new", "{\"IFU\": \"1\", \"FUTPN\": \"com.new\"}"));
    ASSERT_EQ(java.callsTo("forceUpdateGame").size(), 1u);
    EXPECT_EQ(java.callsTo("forceUpdateGame")[0].arguments[0].asText(), "com.new");
    config()->updateJsonParameters("{\"IFU\": \"2\"}");
    config()->updateJsonParameters("nonsense");
    EXPECT_EQ(java.callsTo("forceUpdateGame").size(), 2u) << "the kept parameters still demand it";
}

TEST_F(KestrowServerConfigTest, SamplingRatesDecideOncePerInstall) {
    struct Row {
        const char* parameters;
        int levelState;
        int userState;
    };
    const Row rows[] = {
        {"{\"LSR\": \"1000\", \"GTSR\": \"0\"}", 1, 0},
        {"{\"GTSR\": \"1000\"}", 0, 1},
        {"{\"LSR\": 1000, \"GTSR\": \"1000x\"}", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.parameters);
        FakeJavaApplication::shared().erasePreferences();
        restartConfig();
        writeFile("ad.json", documentWith("shipped", row.parameters));
        config()->init();
        EXPECT_EQ(KestrowFile::getInstance()->getLevelStatisticsUserState(), row.levelState);
        EXPECT_EQ(KestrowFile::getInstance()->getGTStatisticsUserState(), row.userState);

        restartConfig();
        writeFile("ad.json", documentWith("shipped", "{\"LSR\": \"500\", \"GTSR\": \"500\"}"));
        FakeJavaApplication::shared().erasePreferences();
        KestrowFile::getInstance()->setLevelStatisticsUser(row.levelState);
        KestrowFile::getInstance()->setGTStatisticsUser(row.userState);
        config()->init();
        EXPECT_EQ(KestrowFile::getInstance()->getLevelStatisticsUserState(), row.levelState) << "never redrawn";
    }
}

TEST_F(KestrowServerConfigTest, ARateEqualToTheDrawSamples) {
    std::srand(77);
    const int draw = 1 + std::rand() % 1000;
    for (int rate : {draw, draw - 1}) {
        SCOPED_TRACE(rate);
        FakeJavaApplication::shared().erasePreferences();
        restartConfig();
        const std::string parameters = "{\"LSR\": \"" + std::to_string(rate) + "\"}";
        writeFile("ad.json", documentWith("shipped", parameters));
        KestrowFile::getInstance();  // made first: making it seeds rand()
        std::srand(77);
        config()->init();
        EXPECT_EQ(KestrowFile::getInstance()->getLevelStatisticsUserState(), rate >= draw ? 1 : 0);
    }
}

TEST_F(KestrowServerConfigTest, TheRunsStartIsUnknownBeforeTheFacadeStarts) {
    EXPECT_EQ(KestrowUserData::getInstance()->getCurLoginGameTimeSec(), -1);
}

TEST_F(KestrowServerConfigTest, TheShippedSampleFileIsAValidDocument) {
    const std::string text = readSource("assets/ad.json");
    std::string error;
    const json11::Json document = json11::Json::parse(text, error);
    ASSERT_TRUE(error.empty()) << error;
    const json11::Json& ad = document["ad"];
    for (const char* page : {"Before", "After", "LuckOut", "OnResume"}) {
        EXPECT_TRUE(ad["interstitials"]["pages"][page].is_object()) << page;
    }
    EXPECT_TRUE(ad["videos"]["pages"]["Video1"].is_object());
    EXPECT_TRUE(ad["banners"]["pages"]["banner"].is_object());
    const json11::Json parameters = json11::Json::parse(document["parameters"].string_value(), error);
    EXPECT_TRUE(parameters["LSR"].is_string());
    EXPECT_TRUE(parameters["GTSR"].is_string());
}

}  // namespace
