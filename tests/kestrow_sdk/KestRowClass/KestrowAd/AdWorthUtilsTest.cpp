// The eCPM table and the user's country against the loopback server: the country rule over the
// stored geo-IP answers, the three geo-IP services, the saved, shipped and served tables, the
// lookups, and one shown ad.
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "NetTest.h"
#include "engine/assets/UserDefault.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidder.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

namespace {

using testsupport::LoopbackRoute;
using Table = std::map<std::string, float>;

// A text that does not parse gives a null Json, which savedTable() turns into an empty table.
json11::Json parsed(const std::string& text) {
    std::string error;
    return json11::Json::parse(text, error);
}

class AdWorthUtilsTest : public testsupport::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        forget();  // made here in a fresh process: its start asks the (unrouted) geo-IP services
        // The requests of that first start have to be over before the baseline is taken, or they
        // would count as the test's own.
        settle();
        baseline_ = server.requestCount();
    }
    void TearDown() override {
        NetTest::TearDown();
        forget();
    }
    // Analytics is dropped as well, because it keeps the price of a shown ad, which a case below
    // reads.
    static void forget() {
        ad::AdUtils::destroyInstance();
        ad::AdBidderFactory::destroyInstance();
        ad::AdAdapterFactory::destroyInstance();
        ad::AdWorthUtils::getInstance()->reset();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
    }
    static ad::AdWorthUtils* worth() { return ad::AdWorthUtils::getInstance(); }
    static engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
    // The start as a fresh process runs it, over this test's store.
    static void start() { worth()->refreshOnCountryChanged(""); }

    // The requests of this test (after the set-up's) to the path.
    std::vector<testsupport::RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<testsupport::RecordedRequest> found;
        const auto requests = server.requests();
        // The server's list still begins with the requests made during set-up, so the search
        // starts behind them.
        for (size_t i = baseline_; i < requests.size(); ++i)
            if (requests[i].path == path) found.push_back(requests[i]);
        return found;
    }
    bool waitForRequests(size_t count) const { return server.waitForRequests(baseline_ + count); }
    // Kinds run from 1 to 3, one above the array index. The answer waits at a gate named after its
    // kind, which lets a case choose the order in which the answers arrive.
    void geoAnswers(int kind, std::string body) {
        server.route(ad::AdWorthUtils::kGeoIpPaths[kind - 1],
                     LoopbackRoute::answer(200, std::move(body)).heldBy("geo" + std::to_string(kind)));
    }
    // Lets one geo-IP answer through and delivers it, with what it sets off; `stillHeld` answers
    // wait at their gates.
    void release(int kind, size_t stillHeld) {
        server.releaseGate("geo" + std::to_string(kind));
        // The first round delivers the geo-IP answer, and the second delivers the reply to a table
        // request which that answer may have set off. The wait has to allow for the answers still
        // held, since those stay in flight. A failed ASSERT leaves only this helper, not the
        // calling case.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(testsupport::waitForNetworkDownTo(stillHeld));
            step();
        }
    }
    // Reads back what was saved, narrowed to float so that it compares directly with the table in
    // memory. A missing entry gives an empty table.
    static Table savedTable() {
        Table table;
        const json11::Json saved = parsed(store().getStringForKey(ad::AdWorthUtils::kSavedTableKey, ""));
        for (const auto& [key, value] : saved.object_items())
            table[key] = static_cast<float>(value.number_value());
        return table;
    }
    void ecpmServiceAnswers(std::string body) {
        server.route(ad::AdWorthUtils::kEcpmPath, LoopbackRoute::answer(200, std::move(body)));
    }

    size_t baseline_ = 0;
};

TEST_F(AdWorthUtilsTest, AFirstStartAsksTheGeoServicesAndEachAnswerRunsTheRuleOverTheStoredOnes) {
    // The services answer in three shapes: the first nests the code under "data" and "geo", the
    // second has it at the top level, and the third sends text cut by semicolons with the code as
    // second piece.
    geoAnswers(1, R"({"status": "success", "data": {"geo": {"country_code": "CA"}}})");
    geoAnswers(2, R"({"country_code": "DE"})");
    geoAnswers(3, "ip;GB;city;x");
    ecpmServiceAnswers("{}");
    start();
    ASSERT_TRUE(waitForRequests(3));
    // All three requests have arrived but their answers are still held, so nothing can have set a
    // country yet.
    EXPECT_TRUE(worth()->country.empty());
    EXPECT_TRUE(worth()->getEcpmTable().empty());
    EXPECT_EQ(worth()->getEcpmForAdKey("admob_inter_1"), 0.0f);
    for (const char* path : ad::AdWorthUtils::kGeoIpPaths) {
        ASSERT_EQ(requestsTo(path).size(), 1u) << path;
        EXPECT_TRUE(requestsTo(path)[0].https) << path;
    }

    release(2, 2);
    EXPECT_EQ(worth()->country, "DE");
    EXPECT_EQ(store().getStringForKey("awu_2oi2_ci2", ""), "DE");
    release(1, 1);
    EXPECT_EQ(worth()->country, "CA") << "kind 1 comes first";
    // Stored are now CA, DE and GB, and the country is CA. The rule goes through them by kind and
    // takes the first that differs, DE, so the arriving GB is stored but not chosen.
    release(3, 0);
    EXPECT_EQ(store().getStringForKey("awu_2oi2_ci3", ""), "GB");
    EXPECT_EQ(worth()->country, "DE") << "the first stored answer that differs, not the one that came";
    // The country went to DE, to CA and back to DE; the return to an earlier value counts as a
    // change too.
    EXPECT_EQ(requestsTo(ad::AdWorthUtils::kEcpmPath).size(), 3u) << "every change asks for the table";
}

TEST_F(AdWorthUtilsTest, AnswersEqualToTheCountryAreOnlyStoredAndEveryRefreshAsksAgain) {
    // A stored answer is enough for the first start: it differs from the empty country, so FR is
    // taken and no geo-IP service is asked.
    store().setStringForKey("awu_2oi2_ci1", "FR");
    start();
    ASSERT_EQ(worth()->country, "FR");
    geoAnswers(1, R"({"status": "success", "data": {"geo": {"country_code": "FR"}}})");
    geoAnswers(2, R"({"country_code": "FR"})");
    geoAnswers(3, "a;FR;b;c");
    start();  // every candidate equals the country
    ASSERT_TRUE(waitForRequests(1 + 3)) << "the first start's table request, then the three";
    release(1, 2);
    release(2, 1);
    release(3, 0);
    EXPECT_EQ(store().getStringForKey("awu_2oi2_ci3", ""), "FR");
    EXPECT_EQ(requestsTo("/geo.json").size(), 1u) << "no refresh, so no second round";
}

TEST_F(AdWorthUtilsTest, GeoAnswersOfTheWrongShapeAreIgnored) {
    struct Row {
        int kind;
        const char* body;
    };
    const Row rows[] = {
        {3, "ip;GB;city"},                                            // three pieces
        {1, R"({"status": "fail", "data": {"geo": {"country_code": "GB"}}})"},  // not "success"
        {1, R"({"status": "success", "data": {"country_code": "GB"}})"},        // no "geo"
        {2, R"({"country": "GB"})"},                                  // no "country_code"
        {2, "GB"},                                                    // not JSON
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        geoAnswers(row.kind, row.body);
        // Opened before the start because the order of arrival does not matter here and settle()
        // has to see the answer through.
        server.openGate("geo" + std::to_string(row.kind));
        start();
        settle();
        EXPECT_TRUE(worth()->country.empty());
        // A refused answer reaches neither the country nor the store, so the next row begins from
        // the same empty state.
        EXPECT_EQ(store().getStringForKey(ad::AdWorthUtils::kGeoAnswerKeys[row.kind - 1], ""), "");
    }
}

TEST_F(AdWorthUtilsTest, LookupsFollowTheBidderAndUnderscoreRules) {
    // "admob_inter_1" is not in the table itself and is priced by what follows its first
    // underscore, "inter_1". "admob" has no underscore to cut at and stays at 0.
    worth()->setEcpmTable({{"inter_1", 2.5f}, {"bid_own", 7.0f}});
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("admob_inter_1"), 2.5f);
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("inter_1"), 2.5f);
    EXPECT_EQ(worth()->getEcpmForAdKey("admob"), 0.0f);
    EXPECT_EQ(worth()->getEcpmForAdKey(""), 0.0f);
    // From here on "bid_own" is a bidder, and its own entry of 7 no longer counts: it is worth 0
    // until a reference key is set and then that key's 2.5.
    ad::AdBidderFactory::getInstance()->getOrCreateAdapter(ad::AdShowType_Interstitial, "facebook", "bid_own");
    EXPECT_EQ(worth()->getEcpmForAdKey("bid_own"), 0.0f) << "no auction matched a key yet";
    ad::AdBidderFactory::getInstance()->getBidder("bid_own")->setPriceReferenceAdKey("inter_1");
    EXPECT_FLOAT_EQ(worth()->getEcpmForAdKey("bid_own"), 2.5f);
}

TEST_F(AdWorthUtilsTest, TheServedGroupsMergeOverTheTableAndAreSaved) {
    worth()->setEcpmTable({{"k0", 0.5f}});
    // The ampersand must arrive percent-encoded, or it would end the country parameter early.
    worth()->country = "A&B";
    // Groups are merged in name order, so k1 takes 2 from "b" over 1 from "a". "c" is not an
    // object and adds nothing, and k0, which the reply does not name, stays.
    ecpmServiceAnswers(R"({"a": {"k1": 1}, "b": {"k1": 2, "k2": 3}, "c": 5})");
    worth()->readEcpmFromServer();
    settle();
    const Table expected{{"k0", 0.5f}, {"k1", 2.0f}, {"k2", 3.0f}};
    EXPECT_EQ(worth()->getEcpmTable(), expected);
    EXPECT_EQ(savedTable(), expected);
    ASSERT_EQ(requestsTo(ad::AdWorthUtils::kEcpmPath).size(), 1u);
    EXPECT_EQ(requestsTo(ad::AdWorthUtils::kEcpmPath)[0].query, "packagename=com.example.marlowen&country=A%26B");
}

TEST_F(AdWorthUtilsTest, AnEmptyReplySavesAFilledTableAsItIsAndNothingForAnEmptyOne) {
    worth()->country = "GB";
    ecpmServiceAnswers("{}");
    worth()->readEcpmFromServer();
    settle();
    // The default "none" tells an entry that was never written from one saved as an empty table.
    EXPECT_EQ(store().getStringForKey(ad::AdWorthUtils::kSavedTableKey, "none"), "none");
    worth()->setEcpmTable({{"k0", 0.5f}});
    worth()->readEcpmFromServer();
    settle();
    EXPECT_EQ(savedTable(), (Table{{"k0", 0.5f}}));
    // The body is a valid group, so only the status 500 keeps k9 out.
    server.route(ad::AdWorthUtils::kEcpmPath, LoopbackRoute::answer(500, R"({"a": {"k9": 9}})"));
    worth()->readEcpmFromServer();
    settle();
    EXPECT_EQ(worth()->getEcpmTable(), (Table{{"k0", 0.5f}})) << "a failed reply changes nothing";
}

TEST_F(AdWorthUtilsTest, TheSavedTableComesFirstThenTheShippedOneForTheCountry) {
    writeFile("ad_worth.json", R"({"countries": {"GB": {"ship_1": 1.5}}, "other": 1})");
    store().setStringForKey("awu_2oi2_ci1", "GB");
    store().setStringForKey(ad::AdWorthUtils::kSavedTableKey, R"({"saved_1": 4})");
    start();
    // The shipped file has an entry for GB as well, but a readable saved table wins and the two
    // are not merged.
    EXPECT_EQ(worth()->getEcpmTable(), (Table{{"saved_1", 4.0f}}));

    store().setStringForKey(ad::AdWorthUtils::kSavedTableKey, "{not json");
    // Clears the country too. The next start then takes GB from the store again and looks for a
    // table afresh.
    worth()->reset();
    start();
    EXPECT_EQ(worth()->getEcpmTable(), (Table{{"ship_1", 1.5f}})) << "a damaged saved text falls back";

    // No reset this time: US differs from GB, which is a change in itself. The saved text is still
    // unreadable and the file knows no US, so the table of GB is given up and nothing takes its
    // place.
    store().setStringForKey("awu_2oi2_ci1", "US");
    start();
    EXPECT_EQ(worth()->country, "US");
    EXPECT_TRUE(worth()->getEcpmTable().empty()) << "the shipped file lacks the country";
}

TEST_F(AdWorthUtilsTest, WithTheAdSwitchOffNothingIsRequested) {
    writeFile("app.txt", "[ad]\nisUseAdSdk=0\n");
    // Dropped after the file is written, so that the next use of the configuration reads the
    // switch from it.
    KestrowAppConfig::destroyInstance();
    store().setStringForKey("awu_2oi2_ci1", "GB");
    start();
    ASSERT_TRUE(testsupport::waitForNetwork());
    // Even the stored GB is not adopted while the switch is off.
    EXPECT_TRUE(worth()->country.empty());
    EXPECT_EQ(server.requestCount(), baseline_);
}

// Adds an interstitial section with three AdMob keys in one pool and a facebook bidder, "fb_bid",
// that has already bid 5.0. The cases set their own prices for the pool keys.
class AdWorthBidderTest : public AdWorthUtilsTest {
protected:
    void SetUp() override {
        AdWorthUtilsTest::SetUp();
        const json11::Json section = parsed(R"({
            "pools": {"p": {"admob_a": 3, "admob_b": 2, "admob_c": 1}},
            "pools_load_strategy": {"p": {"root": "admob_a", "strategy": {"admob_a": {"platform": "admob"},
                "admob_b": {"platform": "admob"}, "admob_c": {"platform": "admob"}}}},
            "bidders": {"facebook": "fb_bid"},
            "pages": {"Before": {"ctrl": {}, "pools": ["p", "facebook"]}}})");
        ad::AdUtils::shared()->interstitial->init(section);
        // Possible only after init, which registers the bidder that the factory looks up here.
        bidder()->nativeCallbackOnPriceReady(5.0f);
    }
    static ad::AdBidder* bidder() { return ad::AdBidderFactory::getInstance()->getBidder("fb_bid"); }
    // The analytics events of the ad shows, in order.
    std::vector<json11::Json> adShowEvents() const {
        std::vector<json11::Json> events;
        // Events reach the platform through a recorded Java call with the event number first and
        // the JSON text second; other events are skipped.
        for (const auto& call : java.callsTo("SendGoogleAnalyticsEventLog"))
            if (call.arguments[0].asInt() == zelAnalytics::ANA_EVENT_AD_SHOW) events.push_back(parsed(call.arguments[1].asText()));
        return events;
    }
};

TEST_F(AdWorthBidderTest, TheLowerPricedKeyIsTheClosestPoolKeyBelowTheBid) {
    // "a" prices "admob_a" through the underscore rule. Against the bid of 5.0, 4.0 and 4.5 lie
    // below and 6.0 above, so the closest is "admob_b" at 4.5.
    worth()->setEcpmTable({{"a", 4.0f}, {"admob_b", 4.5f}, {"admob_c", 6.0f}});
    EXPECT_EQ(worth()->getAdKeyPriceLessThanBidder("fb_bid"), "admob_b");
    // A price equal to the bid does not count as lower, and the other two are higher, so the
    // bidder's own key comes back.
    worth()->setEcpmTable({{"a", 5.0f}, {"admob_b", 5.5f}, {"admob_c", 6.0f}});
    EXPECT_EQ(worth()->getAdKeyPriceLessThanBidder("fb_bid"), "fb_bid");
    EXPECT_EQ(worth()->getAdKeyPriceLessThanBidder("admob_a"), "admob_a") << "not a bidder";
}

TEST_F(AdWorthBidderTest, AShownBiddingAdPostsItsEncryptedPriceThenReportsTheShow) {
    server.route(ad::AdWorthUtils::kAdWorthLogPath, LoopbackRoute::answer(200, "whatever"));
    worth()->setEcpmTable({{"admob_b", 4.5f}});
    // The reference key and the encrypted price both have to be in place before the ad is shown,
    // because the show reads them.
    bidder()->setPriceReferenceAdKey("admob_b");
    bidder()->nativeCallbackOnFacebookGotEncryptCPM("enc-1");
    worth()->hasDisplayPlacement("fb_bid", ad::AdType_Interstitial_Facebook_Bid, "fb");
    settle();
    const auto posts = requestsTo(ad::AdWorthUtils::kAdWorthLogPath);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_FALSE(posts[0].https);
    EXPECT_EQ(posts[0].header("Content-Type"), "application/json");
    const json11::Json record = parsed(posts[0].body);
    EXPECT_EQ(record["cpm"].string_value(), "enc-1");
    EXPECT_EQ(record["local_time"].int_value(), 1772323200);
    EXPECT_EQ(record["pkg"].string_value(), "com.example.marlowen");
    EXPECT_EQ(record["uuid"].string_value(), KestrowFile::getInstance()->getRandomUUID());
    // Pins the record to the four fields checked above, so a field added to it has to be added
    // here too.
    EXPECT_EQ(record.object_items().size(), 4u);
    const auto shows = adShowEvents();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["fb_encrypted_cpm"].string_value(), "enc-1");
    EXPECT_EQ(shows[0]["less_adkey"].string_value(), "admob_b");
    EXPECT_EQ(shows[0]["timing"].string_value(), "Unknown") << "no interstitial page shown yet";
    // The show is valued at the 4.5 of the reference key, not at the bid of 5.0.
    EXPECT_FLOAT_EQ(zelAnalytics::ZelGoogleAnalytics::getInstance()->getPrice(), 4.5f);
    // The show is credited to the accumulated worth at the key's price.
    ad::AdWorthDataUtils* accumulated = ad::AdWorthDataUtils::getInstance();
    EXPECT_EQ(accumulated->getUserTotalAdShowForKey("fb_bid"), 1);
    EXPECT_FLOAT_EQ(accumulated->getUserTotalAdWorthForAdKey("fb_bid"), 4.5f);
    EXPECT_FLOAT_EQ(accumulated->getUserTotalAdWorth(), 4.5f);
}

// Without an encrypted price the POST is left out, but the show is still reported to analytics,
// with the field present and empty.
TEST_F(AdWorthBidderTest, AnEmptyEncryptedPriceSendsNoRecord) {
    worth()->hasDisplayPlacement("fb_bid", ad::AdType_Interstitial_Facebook_Bid, "fb");
    ASSERT_TRUE(testsupport::waitForNetwork());
    EXPECT_TRUE(requestsTo(ad::AdWorthUtils::kAdWorthLogPath).empty());
    const auto shows = adShowEvents();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["fb_encrypted_cpm"].string_value(), "");
}

}  // namespace
