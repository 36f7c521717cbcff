// The floor-price requests against the loopback server: when a level start asks, and what a
// reply writes into the eCPM table and the floor map.
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthRequestController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "NetTest.h"
#include "engine/archive/Base64.h"
#include "engine/assets/UserDefault.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"

namespace {

using ad::AdWorthRequestController;
using testsupport::LoopbackRoute;
using Table = std::map<std::string, float>;

// A malformed text gives a null Json and the error is dropped, so lookups in the result find
// nothing instead of failing.
json11::Json parsed(const std::string& text) {
    std::string error;
    return json11::Json::parse(text, error);
}

class AdWorthRequestControllerTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Comes before the fixture's own data, because it throws away the unit lists and the table
        // that the next lines fill.
        forget();
        worth()->country = "GB";
        // Two "smaato" banner units after an AdMob one, one "smaato" unit of each full-screen format.
        ad::AdUtils::shared()->banner->init(parsed(section("banner", R"({"adm": {"adm_b": 9}, "smaato": {"sm_b1": 5, "sm_b2": 1}})")), 50);
        ad::AdUtils::shared()->interstitial->init(parsed(section("Before", R"({"smaato": {"sm_i": 1}})")));
        ad::AdUtils::shared()->video->init(parsed(section("Video1", R"({"smaato": {"sm_v": 1}})")));
        // The banner units stay out of the table, so they read 0 until a reply prices them.
        worth()->setEcpmTable({{"sm_i", 3.0f}, {"sm_v", 4.0f}});
    }
    void TearDown() override {
        NetTest::TearDown();
        forget();
    }
    // These singletons outlive the fixture, so they are cleared on both sides of a case.
    // AdWorthUtils is reset in place; the others are destroyed and made again on their next use.
    static void forget() {
        AdWorthRequestController::destroyInstance();
        ad::AdUtils::destroyInstance();
        ad::AdBidderFactory::destroyInstance();
        ad::AdAdapterFactory::destroyInstance();
        ad::AdWorthUtils::getInstance()->reset();
    }
    // A section whose pools all load through AdMob-named units and whose one page lists them.
    static std::string section(const std::string& page, const std::string& pools) {
        std::string strategies;
        std::string names;
        const json11::Json poolObject = parsed(pools);
        for (const auto& [pool, items] : poolObject.object_items()) {
            // The root is the pool's first unit in name order, not the heaviest, and a pool must
            // hold at least one unit for begin() to be valid. For the banner pools of SetUp this
            // gives "adm_b" and "sm_b1"; "sm_b2" appears in its pool but in no strategy.
            const std::string root = items.object_items().begin()->first;
            strategies += std::string(strategies.empty() ? "" : ", ") + "\"" + pool + "\": {\"root\": \"" + root +
                          "\", \"strategy\": {\"" + root + "\": {\"platform\": \"admob\"}}}";
            names += std::string(names.empty() ? "" : ", ") + "\"" + pool + "\"";
        }
        return R"({"pools": )" + pools + R"(, "pools_load_strategy": {)" + strategies + R"(}, "pages": {")" + page +
               R"(": {"ctrl": {}, "pools": [)" + names + "]}}}";
    }
    static AdWorthRequestController* floors() { return AdWorthRequestController::getInstance(); }
    static ad::AdWorthUtils* worth() { return ad::AdWorthUtils::getInstance(); }
    static float ecpm(const std::string& adKey) { return worth()->getEcpmForAdKey(adKey); }

    size_t floorRequests() const {
        size_t n = 0;
        for (const auto& request : server.requests()) n += request.path == AdWorthRequestController::kFloorPath;
        return n;
    }
    // The service answers the decoded JSON, Base64-encoded; a level start asks and the reply lands.
    void replyWith(const std::string& json) {
        server.route(AdWorthRequestController::kFloorPath,
                     LoopbackRoute::answer(200, engine::archive::Base64::encode(json)));
        // Calls the sender directly, so the wait of onLevelStart does not apply and a case can
        // take two replies in a row without moving the clock.
        floors()->sendRequestForEcpm("smaato");
        settle();
    }
};

TEST_F(AdWorthRequestControllerTest, ALevelStartAsksAfterThreeMinutesAndFiveLevels) {
    struct Step {
        double secondsLater;
        int level;
        bool asks;
    };
    // The first start asks at level 3. At 100 seconds level 8 is five levels on but too early; at
    // 200 seconds the same level asks. Level 12 then has its 200 seconds but is only four levels
    // past 8, and level 14, six past, asks at that same moment.
    const Step steps[] = {{0, 3, true}, {100, 8, false}, {100, 8, true}, {200, 12, false}, {0, 14, true}};
    size_t asked = 0;
    for (const Step& step : steps) {
        advanceSeconds(step.secondsLater);
        floors()->onLevelStart(step.level);
        settle();
        // Adds 0 or 1, so a row that must stay quiet is checked against an unchanged total.
        asked += step.asks;
        EXPECT_EQ(floorRequests(), asked) << "level " << step.level;
    }
    const auto requests = server.requests();
    EXPECT_EQ(requests.back().query, "country=GB&packagename=com.example.marlowen");
    EXPECT_FALSE(requests.back().https);
}

TEST_F(AdWorthRequestControllerTest, WithoutACountryNothingIsAskedAndNothingMoves) {
    worth()->country.clear();
    floors()->onLevelStart(3);
    settle();
    EXPECT_EQ(floorRequests(), 0u);
    // Both are the values of a new controller. A time of -180 lies three minutes before zero, so a
    // start that sends nothing leaves the wait already served.
    EXPECT_EQ(floors()->getLastRequestTime(), -180);
    EXPECT_EQ(floors()->getLastRequestLevel(), 0);
}

TEST_F(AdWorthRequestControllerTest, AFailedRequestOnlyMovesTheLastRequest) {
    // The body would be a valid banner price, so only the status 500 keeps it out.
    server.route(AdWorthRequestController::kFloorPath, LoopbackRoute::answer(500, engine::archive::Base64::encode(R"({"banner": 2})")));
    floors()->onLevelStart(3);
    settle();
    // Level and time move although the reply failed: they record the asking, not the success.
    EXPECT_EQ(floors()->getLastRequestLevel(), 3);
    EXPECT_EQ(floors()->getLastRequestTime(), 1772323200);
    EXPECT_TRUE(floors()->getAdEcpmMap().empty());
    EXPECT_EQ(ecpm("sm_b1"), 0.0f);
}

TEST_F(AdWorthRequestControllerTest, ABannerPricePricesTheFirstSmaatoBannerUnitOnly) {
    replyWith(R"({"banner": 1.5})");
    // A price for a whole format is filed under the network and the format name, not under the
    // unit that receives it.
    EXPECT_EQ(floors()->getAdEcpmMap(), (Table{{"smaato_banner", 1.5f}}));
    EXPECT_FLOAT_EQ(ecpm("sm_b1"), 1.5f) << "the heaviest smaato banner unit";
    EXPECT_EQ(ecpm("sm_b2"), 0.0f);
    EXPECT_FLOAT_EQ(ecpm("sm_i"), 3.0f);
    EXPECT_FLOAT_EQ(ecpm("sm_v"), 4.0f);
    // The map is also written to the user store as JSON. 1.5 has an exact binary form, so the
    // float survives the trip and can be compared for equality.
    EXPECT_EQ(parsed(engine::UserDefault::getInstance().getStringForKey(AdWorthRequestController::kSaveKey, ""))["smaato_banner"]
                  .number_value(),
              1.5);
}

TEST_F(AdWorthRequestControllerTest, PerUnitPricesSilenceTheNetworkThenPriceWhatTheyList) {
    // Leaves an interstitial price behind, so that the map check after the second reply shows that
    // old entries are dropped.
    replyWith(R"({"inter": 2.5})");
    replyWith(R"({"floor_prices": {"banners": {"sm_b2": 2.0, "sm_b1": "3"}}})");
    // The smaato units are first set to -999, then the listed numbers are written over that: sm_b2
    // ends at 2, while sm_i and sm_v, absent from the reply, lose their 3 and 4.
    EXPECT_FLOAT_EQ(ecpm("sm_b2"), 2.0f);
    EXPECT_FLOAT_EQ(ecpm("sm_b1"), -999.0f) << "a price given as text silences the unit";
    EXPECT_FLOAT_EQ(ecpm("sm_i"), -999.0f);
    EXPECT_FLOAT_EQ(ecpm("sm_v"), -999.0f);
    EXPECT_EQ(floors()->getAdEcpmMap(), (Table{{"smaato_sm_b2", 2.0f}})) << "only this reply's entries";
    EXPECT_EQ(ecpm("adm_b"), 0.0f) << "another network is left alone";

    // Drops the map held in memory, so the next line can only get its entry from the saved text.
    AdWorthRequestController::destroyInstance();
    EXPECT_EQ(floors()->getAdEcpmMap(), (Table{{"smaato_sm_b2", 2.0f}})) << "read back at creation";
}

TEST_F(AdWorthRequestControllerTest, ABodyThatIsNotBase64OfAnObjectChangesNothing) {
    // In turn: text outside the encoding, a valid array, cut-off JSON and an empty body. Nothing
    // is reset between them, so a trace left by one body would also show in the next rounds.
    for (const std::string& body : {std::string("not base64!"), engine::archive::Base64::encode("[1, 2]"),
                                    engine::archive::Base64::encode("{broken"), std::string()}) {
        server.route(AdWorthRequestController::kFloorPath, LoopbackRoute::answer(200, body));
        floors()->sendRequestForEcpm("smaato");
        settle();
        EXPECT_TRUE(floors()->getAdEcpmMap().empty()) << body;
        // Comparing the whole table also shows that the units are not set to -999 before the body
        // has proved to be an object.
        EXPECT_EQ(worth()->getEcpmTable(), (Table{{"sm_i", 3.0f}, {"sm_v", 4.0f}})) << body;
    }
}

TEST_F(AdWorthRequestControllerTest, TheEncodingsOfferedBesideTheRequests) {
    EXPECT_EQ(AdWorthRequestController::base64DecodeOnly(""), "");
    EXPECT_EQ(AdWorthRequestController::base64DecodeOnly("e30="), "{}");
    // The explicit length puts all five bytes in the string; encoding still stops at the zero
    // byte, so only "ab" comes out.
    EXPECT_EQ(AdWorthRequestController::base64EncodeOnly(std::string("ab\0cd", 5)), "YWI=");
}

}  // namespace
