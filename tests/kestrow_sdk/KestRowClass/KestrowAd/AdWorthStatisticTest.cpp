/*
 * Checks how an ad configuration in JSON becomes a table with one record per ad key, and how
 * stored shows and worth are summed over that table by show type, platform, highest number and
 * interstitial level. The two halves meet only at the ad key: build() fills the table of the
 * AdWorthStatistic singleton, while history() writes counts to the user store, from which
 * AdWorthDataUtils loads them. A key therefore counts only if the table knows it, and without a
 * table the sums are zero. Many cases give their keys powers of two as shows, so a total reveals
 * exactly which keys went into it.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Log.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthDataUtils.h"

namespace {

using ad::AdWorthStatistic;
using json11::Json;

// The accumulated numbers of one ad key: how often it was shown and what those shows were worth
// together.
struct History {
    int shows;
    double worth;
};

class AdWorthStatisticTest : public testsupport::ServiceTest {
protected:
    static AdWorthStatistic* statistic() { return AdWorthStatistic::getInstance(); }

    static Json parse(const std::string& text) {
        std::string error;
        Json json = Json::parse(text, error);
        // A slip in a table text fails the case here, instead of passing on as a null Json that
        // would look like an empty configuration.
        EXPECT_TRUE(error.empty()) << error;
        return json;
    }
    static void build(const std::string& adText) { statistic()->initWithAdJson(parse(adText)); }

    // The accumulated worth as a new process reads it from the store.
    static void history(const std::map<std::string, History>& byKey) {
        // The store holds two separate objects, both keyed by ad key, so an entry is split between
        // them.
        Json::object shows;
        Json::object worth;
        for (const auto& [key, entry] : byKey) {
            shows[key] = entry.shows;
            worth[key] = entry.worth;
        }
        engine::UserDefault& store = engine::UserDefault::getInstance();
        store.setStringForKey(ad::AdWorthDataUtils::kShowsByKeyKey, Json(shows).dump());
        store.setStringForKey(ad::AdWorthDataUtils::kWorthByKeyKey, Json(worth).dump());
        // Has to follow both writes: the next getInstance() then loads the new texts, where an
        // instance made earlier could still hold older numbers.
        ad::AdWorthDataUtils::destroyInstance();
    }

    // An "interstitials" section whose keys "i00", "i01", ... of the network carry the numbers.
    static std::string interstitials(const std::vector<double>& numbers, const std::string& platform = "admob") {
        Json::object strategy;
        Json::object pool;
        // The strategy gives a key its platform and the pool its number; a key needs the first to
        // enter the table. {4, 4, 1} yields i00 and i01 with 4 and i02 with 1, and an empty vector
        // yields a section with no keys.
        for (size_t i = 0; i < numbers.size(); ++i) {
            strategy[key(i)] = Json::object{{"platform", platform}};
            pool[key(i)] = numbers[i];
        }
        return Json(Json::object{{"interstitials", Json::object{
                                      {"pools_load_strategy", Json::object{{"s", Json::object{{"strategy", strategy}}}}},
                                      {"pools", Json::object{{"p", pool}}}}}})
            .dump();
    }
    static std::string key(size_t index) {
        char text[24];
        // The two-digit padding makes name order equal index order: "i02" sorts before "i10",
        // where "i2" would sort after it. This holds up to 100 keys. The buffer fits the letter,
        // the 20 digits of the largest 64-bit index and the closing zero.
        std::snprintf(text, sizeof text, "i%02zu", index);
        return text;
    }
};

// "shared" stands in three strategies under three platforms, "pool_only" has a number but no
// strategy, "strategy_only" has a strategy but no number, and "criteo_banner" is a banner bidder
// whose number sits in the videos pool. Changing an entry shifts the rows and sums of the cases
// that build from this text.
constexpr const char* kMixedTable = R"({
  "banners": {
    "pools_load_strategy": {
      "a": {"strategy": {"shared": {"platform": "facebook"}, "fb_banner": {"platform": "facebook"}}},
      "b": {"strategy": {"shared": {"platform": "admob"}, "strategy_only": {"platform": "admob"}}}
    },
    "pools": {"p1": {"shared": 3.9, "fb_banner": 8, "pool_only": 4}, "p2": {"fb_banner": -1.5}},
    "bidders": {"criteo": "criteo_banner", "someone": "other_banner"}
  },
  "interstitials": {
    "pools_load_strategy": {"s": {"strategy": {"shared": {"platform": "unity"}, "house": {"platform": "kestrow"},
                                               "mixed_case": {"platform": "Admob"}}}},
    "pools": {"p": {"house": 2, "mixed_case": 6}},
    "bidders": {"criteo": "criteo_inter", "facebook": "fb_inter"}
  },
  "videos": {
    "pools_load_strategy": {"s": {"strategy": {"video": {"platform": "admob"}}}},
    "pools": {"p": {"video": 5, "criteo_banner": 7}}
  }
})";

TEST_F(AdWorthStatisticTest, TheTableKeepsEachKeysFirstRecordWithItsLastPoolNumber) {
    build(kMixedTable);
    const AdWorthStatistic::Table& table = statistic()->getTable();

    struct Row {
        const char* key;
        int showType;
        int adType;
        const char* platform;
        int priority;
    };
    // The ad type depends on the show type as well as the platform: facebook is 401 as a banner
    // and 109 as an interstitial bidder, admob is 400 as a banner and 300 as a video.
    const Row rows[] = {
        {"shared", 0, 401, "facebook", 3},          // first strategy, first section; 3.9 truncated
        {"fb_banner", 0, 401, "facebook", -1},      // the last pool in name order; -1.5 toward zero
        {"strategy_only", 0, 400, "admob", 0},      // in no pool
        {"criteo_banner", 0, 402, "criteo", 7},     // a bidder, numbered by a later section's pool
        {"other_banner", 0, 403, "someone", 0},     // any banner bidder but criteo
        {"house", 1, 206, "kestrow", 2},
        {"mixed_case", 1, 999, "Admob", 6},         // names are matched exactly
        {"criteo_inter", 1, 110, "criteo", 0},
        {"fb_inter", 1, 109, "facebook", 0},
        {"video", 2, 300, "admob", 5},
    };
    // With the sizes equal and each listed key found below, the table can hold no key beyond these
    // rows.
    ASSERT_EQ(table.size(), std::size(rows));
    EXPECT_EQ(table.count("pool_only"), 0u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Stops the case before at(), which would throw for a missing key.
        ASSERT_EQ(table.count(row.key), 1u);
        const ad::AdIdInfo& info = table.at(row.key);
        EXPECT_EQ(info.adKey, row.key);
        EXPECT_EQ(info.showType, row.showType);
        EXPECT_EQ(info.adType, row.adType);
        EXPECT_EQ(info.platform, row.platform);
        EXPECT_EQ(info.priority, row.priority);
        EXPECT_EQ(statistic()->getAdTypeByAdKey(row.key), row.adType);
    }
    EXPECT_EQ(statistic()->getAdTypeByAdKey("pool_only"), ad::AdType_Unknown);
}

TEST_F(AdWorthStatisticTest, BeforeTheTableIsBuiltEveryQueryAnswersAsForAnEmptyTable) {
    // The store does hold shows for this key, so the zeros below come from the missing table and
    // not from missing counts.
    history({{"video", {4, 2.0}}});
    EXPECT_EQ(statistic()->getAdTypeByAdKey("video"), ad::AdType_Unknown);
    EXPECT_EQ(statistic()->adShow(ad::AdShowType_Video), 0);
    EXPECT_EQ(statistic()->adWorth(ad::AdShowType_Video), 0.0f);
    EXPECT_EQ(statistic()->adShow_Max(ad::AdShowType_Video, "admob"), 0);
    EXPECT_EQ(statistic()->adInterstitialShowNum(ad::AdWorthLevel_Middle), 0);
    EXPECT_EQ(statistic()->adInterstitialAdWorthType("video", false), ad::AdShowType_None);
    EXPECT_TRUE(statistic()->statisticMap().empty());
}

TEST_F(AdWorthStatisticTest, ASectionWithoutItsObjectsIsSkippedAndTheOthersAreRead) {
    // Switched on before the build, because the last two checks read what the build logs.
    KestrowTool::SetLogMode(true);
    engine::CapturingLog log;
    // The banners section has a full strategy but no "pools", and the interstitials section is an
    // array. Both are dropped whole, so "b" gets no record even though its platform is known.
    build(R"({"banners": {"pools_load_strategy": {"s": {"strategy": {"b": {"platform": "admob"}}}}},
              "interstitials": [1],
              "videos": {"pools_load_strategy": {"s": {"strategy": {"v": {"platform": "unity"}}}},
                         "pools": {"p": {"v": 2}}}})");
    EXPECT_EQ(statistic()->getTable().size(), 1u);
    EXPECT_EQ(statistic()->getAdTypeByAdKey("v"), ad::AdType_Video_Unity);
    EXPECT_TRUE(log.contains("section banners lacks"));
    EXPECT_TRUE(log.contains("section interstitials lacks"));
}

TEST_F(AdWorthStatisticTest, SumsBySliceCountTheStoredShowsAndWorthOfTheirKeys) {
    build(kMixedTable);
    // Shows are powers of two and worth is half of them. Banners are 1 + 2 + 4 = 7, interstitials
    // 8 + 16 + 32 = 56, and 48 without the 8 of "house". The 128 of "not_in_table" must turn up in
    // no sum.
    history({{"shared", {1, 0.5}},
             {"fb_banner", {2, 1.0}},
             {"criteo_banner", {4, 2.0}},
             {"house", {8, 4.0}},
             {"mixed_case", {16, 8.0}},
             {"fb_inter", {32, 16.0}},
             {"video", {64, 32.0}},
             {"not_in_table", {128, 64.0}}});

    EXPECT_EQ(statistic()->adShow(ad::AdShowType_Banner), 7);
    EXPECT_EQ(statistic()->adWorth(ad::AdShowType_Banner), 3.5f);
    EXPECT_EQ(statistic()->adShow(ad::AdShowType_Interstitial), 56);
    EXPECT_EQ(statistic()->adShowExceptKestrow(ad::AdShowType_Interstitial), 48);
    // A platform alone sums across show types: 1 and 2 from the banners plus 32 from the
    // interstitial bidder.
    EXPECT_EQ(statistic()->adShow("facebook"), 35);
    EXPECT_EQ(statistic()->adWorth("facebook"), 17.5f);
    EXPECT_EQ(statistic()->adShow(ad::AdShowType_Banner, "facebook"), 3);
    EXPECT_EQ(statistic()->adWorth(ad::AdShowType_Banner, "facebook"), 1.5f);
    EXPECT_EQ(statistic()->adShow(ad::AdShowType_Video, "facebook"), 0);
    // The highest-numbered facebook banner is "shared" (3 against -1).
    EXPECT_EQ(statistic()->adShow_Max(ad::AdShowType_Banner, "facebook"), 1);
    EXPECT_EQ(statistic()->adWorth_Max(ad::AdShowType_Banner, "facebook"), 0.5f);
    // With no key of that platform there is no highest one, and the answer is 0.
    EXPECT_EQ(statistic()->adShow_Max(ad::AdShowType_Banner, "nobody"), 0);
}

TEST_F(AdWorthStatisticTest, AmongEqualNumbersTheFirstKeyIsTheHighest) {
    build(interstitials({4, 4, 1}));
    history({{"i00", {1, 0.0}}, {"i01", {10, 0.0}}});
    // The maximum picks a single key rather than summing the tied ones: 1 from "i00", not 10 and
    // not 11.
    EXPECT_EQ(statistic()->adShow_Max(ad::AdShowType_Interstitial, "admob"), 1);
}

TEST_F(AdWorthStatisticTest, TheStatisticMapPacksNetworkShowTypeAndNumber) {
    build(R"({
      "banners": {"pools_load_strategy": {"s": {"strategy": {"fb": {"platform": "facebook"}, "kr": {"platform": "kestrow"},
                                                             "caps": {"platform": "Admob"}}}},
                  "pools": {"p": {"fb": 3, "kr": 3, "caps": 2}}},
      "interstitials": {"pools_load_strategy": {"s": {"strategy": {"inter": {"platform": "admob"}}}},
                        "pools": {"p": {"inter": 5}}},
      "videos": {"pools_load_strategy": {"s": {"strategy": {"video": {"platform": "admob"}}}}, "pools": {"p": {"video": 5}}}
    })");
    history({{"fb", {1, 1.0}}, {"kr", {2, 2.0}}, {"caps", {6, 0.0123}}, {"inter", {3, 0.5}}, {"video", {4, 1.25}}});

    // The map key is 10000 for shows or 20000 for worth, plus 1000 for admob or 2000 for facebook
    // and kestrow, plus 100, 200 or 300 for banner, interstitial or video, plus the number. Worth
    // is stored in thousandths, so 0.5 becomes 500. Where two ad keys pack to the same value the
    // later one replaces the earlier: 2 shows for 12103, not 1 + 2.
    const std::map<int, int> expected = {
        {10102, 6},  {20102, 12},    // "Admob" has no network part; 12.3 truncated
        {12103, 2},  {22103, 2000},  // facebook and kestrow share 2103: "kr" comes later
        {11205, 3},  {21205, 500},   //
        {11305, 4},  {21305, 1250},
    };
    EXPECT_EQ(statistic()->statisticMap(), expected);
}

TEST_F(AdWorthStatisticTest, InterstitialLevelsSplitTheRankedKeysByTheTable) {
    // n keys ranked by number: how many ranks level 2 and level 1 take (level 0 the rest).
    const int split[21][2] = {{0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 2}, {3, 2}, {2, 3}, {2, 4},
                              {3, 4}, {4, 4}, {4, 4}, {5, 4}, {5, 5}, {5, 5}, {5, 6}, {6, 6}, {6, 6}, {6, 7}};
    // Zero covers a section without keys, and 20 is the largest number of keys that are given a
    // level.
    for (int n = 0; n <= 20; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        // Each round builds into a new instance, so no key of the previous, smaller round takes
        // part in the ranking.
        AdWorthStatistic::destroyInstance();
        // Key i has number i, so the key of rank r is i = n - 1 - r; each key has its own bit of shows.
        std::vector<double> numbers;
        std::map<std::string, History> shows;
        for (int i = 0; i < n; ++i) {
            numbers.push_back(i);
            // At most 1 << 19, so the shows and their sums stay well inside an int.
            shows[key(i)] = {1 << i, 0.0};
        }
        build(interstitials(numbers));
        history(shows);
        // The shares do not simply grow with n: eight keys give level 2 three ranks, nine give it
        // only two.
        const int high = split[n][0];
        const int middle = split[n][1];
        int expected[3] = {0, 0, 0};
        for (int rank = 0; rank < n; ++rank) {
            // For n = 9 the split is 2 and 3: ranks 0 and 1 take level 2, ranks 2 to 4 level 1,
            // ranks 5 to 8 level 0. The expected shows are then 256 + 128 = 384, 64 + 32 + 16 =
            // 112 and 15.
            const int level = rank < high ? 2 : rank < high + middle ? 1 : 0;
            expected[level] += 1 << (n - 1 - rank);
            EXPECT_EQ(statistic()->adInterstitialAdWorthLevel(key(n - 1 - rank)), level == 0 ? 0 : level == 1 ? 1 : 2)
                << "rank " << rank;
        }
        EXPECT_EQ(statistic()->adInterstitialShowNum(ad::AdWorthLevel_High), expected[2]);
        EXPECT_EQ(statistic()->adInterstitialShowNum(ad::AdWorthLevel_Middle), expected[1]);
        EXPECT_EQ(statistic()->adInterstitialShowNum(ad::AdWorthLevel_Low), expected[0]);
    }
}

TEST_F(AdWorthStatisticTest, OnlyTheTwentyHighestNumberedKeysHaveALevel) {
    std::vector<double> numbers;
    std::map<std::string, History> shows;
    for (int i = 0; i < 25; ++i) {
        numbers.push_back(100 - i);  // i00 is the highest
        shows[key(i)] = {1, 0.0};
    }
    build(interstitials(numbers));
    history(shows);
    // One show per key makes the sum a count of the keys with a level: 20 of the 25.
    EXPECT_EQ(statistic()->adInterstitialShowNum(ad::AdWorthLevel_High) +
                  statistic()->adInterstitialShowNum(ad::AdWorthLevel_Middle) +
                  statistic()->adInterstitialShowNum(ad::AdWorthLevel_Low),
              20);
    // The split for 20 keys applies, not one for 25: 20 - 6 - 7 = 7.
    EXPECT_EQ(statistic()->adInterstitialShowNum(ad::AdWorthLevel_Low), 7);
    EXPECT_EQ(statistic()->adInterstitialAdWorthLevel(key(19)), 0);  // rank 19, level 0
    // The level query answers 0 both for the lowest level and for a key outside the ranking; only
    // the show sums tell the two apart.
    EXPECT_EQ(statistic()->adInterstitialAdWorthLevel(key(20)), 0);  // no level
}

TEST_F(AdWorthStatisticTest, EqualNumbersKeepKeyOrderInTheSplit) {
    build(interstitials(std::vector<double>(20, 1.0)));  // n = 20: levels 2, 1, 0 take 6, 7 and 7 ranks
    for (int i = 0; i < 20; ++i) {
        // With all numbers equal the rank is the key's index, so i00 to i05 get level 2, i06 to
        // i12 level 1 and the rest level 0.
        EXPECT_EQ(statistic()->adInterstitialAdWorthLevel(key(i)), i < 6 ? 2 : i < 13 ? 1 : 0) << key(i);
    }
}

TEST_F(AdWorthStatisticTest, InHouseKeysNeverEnterALevel) {
    // The in-house key has the higher number. If it were ranked, the split for two keys would give
    // level 1 to "house" and leave "net" at 0.
    build(R"({"interstitials": {
      "pools_load_strategy": {"s": {"strategy": {"house": {"platform": "kestrow"}, "net": {"platform": "admob"}}}},
      "pools": {"p": {"house": 9, "net": 1}}}})");
    history({{"house", {5, 0.0}}, {"net", {2, 0.0}}});
    // One key left: level 1, and level 2 is empty.
    EXPECT_EQ(statistic()->adInterstitialAdWorthLevel("net"), 1);
    EXPECT_EQ(statistic()->adInterstitialAdWorthLevel("house"), 0);
    EXPECT_EQ(statistic()->adInterstitialShowNum(ad::AdWorthLevel_High), 0);
    EXPECT_EQ(statistic()->adInterstitialShowNum(ad::AdWorthLevel_Middle), 2);
    // The plain sum still includes the in-house shows, 5 + 2; leaving them out is a matter for the
    // other query and the levels.
    EXPECT_EQ(statistic()->adShow(ad::AdShowType_Interstitial), 7);
    EXPECT_EQ(statistic()->adShowExceptKestrow(ad::AdShowType_Interstitial), 2);
}

TEST_F(AdWorthStatisticTest, TheShowTypeOfAKeyCanLeaveTheInHouseNetworkOut) {
    build(kMixedTable);
    struct Case {
        const char* key;
        bool exceptKestrow;
        int showType;
    };
    // Despite its name the query also answers for banner and video keys. An in-house key that is
    // left out gets the same 999 as a key the table does not know.
    for (const Case& c : {Case{"house", false, 1}, Case{"house", true, 999}, Case{"shared", true, 0},
                          Case{"video", true, 2}, Case{"fb_inter", false, 1}, Case{"unknown", false, 999}}) {
        EXPECT_EQ(statistic()->adInterstitialAdWorthType(c.key, c.exceptKestrow), c.showType)
            << c.key << (c.exceptKestrow ? " without in-house" : "");
    }
}

}  // namespace
