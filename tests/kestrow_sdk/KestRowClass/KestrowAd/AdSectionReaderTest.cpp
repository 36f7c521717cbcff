/*
 * Reads one ad section from JSON into pools, a flat item list, a list sorted by weight and
 * bidders, and checks how broken input is reported. Reading also has a side effect: strategies
 * create adapters in the shared factory, which the tests look up by ad key. A second group of
 * tests covers the global settings, which the facade reads separately.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdSectionReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestFixture.h"

namespace {

using ad::AdSection;
using ad::AdSectionReader;

std::vector<std::string> keys(const std::vector<engine::RefPtr<ad::AdPoolItem>>& items) {
    std::vector<std::string> read;
    for (const auto& item : items) read.push_back(item->getPoolName() + "/" + item->getAdKey());
    return read;
}

class AdSectionReaderTest : public adtest::AdTest {};

TEST_F(AdSectionReaderTest, PoolsStrategiesAndBiddersAreRead) {
    AdSectionReader reader;
    const AdSection section = reader.read(parse(R"({
        "pools": {"b": {"y": 5, "x": 9}, "a": {"z": 5}},
        "pools_load_strategy": {"b": {"root": "x", "strategy": {"x": {"platform": "admob"}, "y": {"platform": "unity"}}}},
        "bidders": {"facebook": "fb-key", "criteo": "cr-key"},
        "pages": {}})"),
                                          ad::AdShowType_Interstitial);
    EXPECT_EQ(keys(section.allItems), (std::vector<std::string>{"a/z", "b/x", "b/y"}));
    // b/x leads with its weight of 9; the two items of weight 5 follow in reading order.
    EXPECT_EQ(keys(section.sortedItems), (std::vector<std::string>{"b/x", "a/z", "b/y"})) << "a ties before b";
    ASSERT_EQ(section.pools.size(), 2u);
    EXPECT_EQ(section.pools.at("a")->getPreloader(), nullptr);
    ASSERT_NE(section.pools.at("b")->getPreloader(), nullptr);
    // The same platform names can stand for several ad formats; the show type passed to read()
    // selects interstitial codes here, for strategy units and bidders alike.
    EXPECT_EQ(adapters()->getAdapter("y")->getAdType(), 105);
    EXPECT_EQ(section.bidders.at("criteo")->getAdapter()->getAdType(), 110);
    EXPECT_EQ(section.bidders.at("facebook")->getAdapter()->getAdType(), 109);
}

TEST_F(AdSectionReaderTest, AnEmptyOrBrokenSectionIsReadWithoutACrashAndLogged) {
    AdSectionReader reader;
    const AdSection empty = reader.read(parse(R"({"pools": {}, "pools_load_strategy": {}, "pages": {}})"), 0);
    EXPECT_TRUE(empty.allItems.empty());
    EXPECT_TRUE(empty.sortedItems.empty());

    // A section without strategies still yields its pools, but they have no preloader.
    const AdSection noStrategy = reader.read(parse(R"({"pools": {"p": {"k": 1}}, "pages": {}})"), 0);
    EXPECT_EQ(noStrategy.pools.at("p")->getPreloader(), nullptr);
    EXPECT_TRUE(log.contains("the section has no \"pools_load_strategy\""));

    // Two separate faults in one text: a strategy for a pool that does not exist, and a bidder
    // whose key is a number. Each is dropped with its own log line, and the read goes on.
    const AdSection strayStrategy = reader.read(
        parse(R"({"pools": {}, "pools_load_strategy": {"ghost": {"root": "g", "strategy": {"g": {"platform": "admob"}}}},
                  "bidders": {"facebook": 7}})"),
        1);
    EXPECT_TRUE(log.contains("names the pool ghost, which \"pools\" lacks; skipped"));
    EXPECT_EQ(adapters()->getAdapter("g"), nullptr) << "a skipped strategy makes no adapters";
    EXPECT_TRUE(strayStrategy.bidders.empty());
    EXPECT_TRUE(log.contains("bidder facebook names no ad key"));

    // The inputs are no value at all, an array in place of the object, and an object whose members
    // all have the wrong type.
    for (const char* text : {"null", "[]", R"({"pools": 3, "pools_load_strategy": "x", "bidders": []})"}) {
        const AdSection broken = reader.read(parse(text), 2);
        EXPECT_TRUE(broken.pools.empty()) << text;
    }
}

TEST_F(AdSectionReaderTest, AnAdKeyInTheStrategiesOfTwoPoolsIsReported) {
    AdSectionReader reader;
    // Adapters are looked up by ad key alone, without the pool's name, so a key shared by two
    // pools is ambiguous and must be logged.
    reader.read(parse(R"({"pools": {"p1": {"k": 1}, "p2": {"k": 1}}, "pools_load_strategy": {
        "p1": {"root": "k", "strategy": {"k": {"platform": "admob"}}},
        "p2": {"root": "k", "strategy": {"k": {"platform": "admob"}}}}})"),
                1);
    EXPECT_TRUE(log.contains("the strategies of the pools p1 and p2 both name k"));
}

class AdGlobalTest : public adtest::AdTest {};

TEST_F(AdGlobalTest, TheGlobalSettingsAreReadWithTheBannerFloor) {
    ad::AdUtils* facade = ad::AdUtils::shared();
    EXPECT_EQ(facade->getBannerRefreshInterval(), 50);
    // The interval of 10 is below the floor and is raised to 30.
    facade->readGlobal(parse(R"({"showGap": 8, "bci": 10})"));
    EXPECT_EQ(facade->getShowGap(), 8);
    EXPECT_EQ(facade->getBannerRefreshInterval(), 30);
    EXPECT_EQ(facade->getRequestTimeout(), 45) << "absent: the default stays";
    facade->readGlobal(parse(R"({"showGap": 5, "bci": 45, "request_time_out": 20})"));
    EXPECT_EQ(facade->getBannerRefreshInterval(), 45);
    EXPECT_EQ(facade->getRequestTimeout(), 20);
    // Text in place of an object does not leave the earlier 5 and 45 standing: the gap falls to 0
    // and the interval to its floor of 30, not to the initial 50.
    facade->readGlobal(parse(R"("broken")"));
    EXPECT_EQ(facade->getShowGap(), 0);
    EXPECT_EQ(facade->getBannerRefreshInterval(), 30);
}

}  // namespace
