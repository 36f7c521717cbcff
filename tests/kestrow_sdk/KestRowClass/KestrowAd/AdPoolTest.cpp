/*
 * Turns JSON text into ad pools, flattens them into one item list and checks the order, weights
 * and lifetime of what comes out. Items are compared as "pool/key" strings, so one expected list
 * covers both the grouping and the order.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/base/Log.h"

namespace {

using ItemList = std::vector<engine::RefPtr<ad::AdPoolItem>>;

// Broken syntax fails the test here, so the malformed cases below are valid JSON of the wrong
// shape.
json11::Json parse(const std::string& text) {
    std::string error;
    auto json = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return json;
}

std::vector<std::string> keysOf(const ItemList& items) {
    std::vector<std::string> keys;
    for (const auto& item : items) keys.push_back(item->getPoolName() + "/" + item->getAdKey());
    return keys;
}

class AdPoolTest : public engine::testing::EngineTest {};

TEST_F(AdPoolTest, PoolsAndItemsAreReadInByteOrderWhateverTheTextOrder) {
    // Upper case sorts before lower case by byte, so "B" comes ahead of "z" although the text
    // lists it second.
    const auto pools = ad::AdPool::readPools(parse(R"({"b": {"y": 5, "x": 5}, "a": {"z": 5, "B": 1}})"));
    ASSERT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools[0]->getName(), "a");
    EXPECT_EQ(keysOf(ad::AdPool::allItems(pools)),
              (std::vector<std::string>{"a/B", "a/z", "b/x", "b/y"}));
    EXPECT_EQ(pools[0]->getItems()[1]->getWeight(), 5);
    EXPECT_EQ(pools[0]->getPreloader(), nullptr) << "no strategy read yet";
}

TEST_F(AdPoolTest, WeightSortPutsLargestFirstAndKeepsReadingOrderOnTies) {
    const auto pools = ad::AdPool::readPools(
        parse(R"({"b": {"b1": 10, "b2": 3}, "a": {"a2": 3, "a1": 10, "a3": 7}, "c": {"c1": -2, "c2": 3}})"));
    // Among the items weighing 3, a2, b2 and c2 keep their reading order; the negative weight goes
    // last.
    const auto sorted = ad::AdPoolItem::sortByWeight(ad::AdPool::allItems(pools));
    EXPECT_EQ(keysOf(sorted), (std::vector<std::string>{"a/a1", "b/b1", "a/a3", "a/a2", "b/b2", "c/c2", "c/c1"}));
}

TEST_F(AdPoolTest, MalformedPoolsReadAsEmptyOrZeroWithALogLine) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
        std::vector<int> weights;
        bool logged;
    };
    // Absent or null pools are silent, while a wrong type is logged. A weight in quotes reads as
    // 0, and fractions are cut towards zero: 2.9 gives 2 and -1.5 gives -1.
    const std::vector<Case> cases = {
        {R"({})", {}, {}, false},
        {R"(null)", {}, {}, false},
        {R"([1, 2])", {}, {}, true},
        {R"({"a": 3, "b": {"k": 2}})", {"b/k"}, {2}, true},
        {R"({"a": {"k": "9", "m": 2.9, "n": -1.5}})", {"a/k", "a/m", "a/n"}, {0, 2, -1}, true},
    };
    for (const auto& c : cases) {
        // A new log for each case keeps an earlier case's warning from counting for this one.
        engine::CapturingLog log;
        const auto items = ad::AdPool::allItems(ad::AdPool::readPools(parse(c.text)));
        EXPECT_EQ(keysOf(items), c.items) << c.text;
        std::vector<int> weights;
        for (const auto& item : items) weights.push_back(item->getWeight());
        EXPECT_EQ(weights, c.weights) << c.text;
        bool warned = false;
        for (const auto& record : log.records()) warned |= record.level == engine::LogLevel::Warning;
        EXPECT_EQ(warned, c.logged) << c.text;
    }
}

TEST_F(AdPoolTest, ItemsOutliveTheirPoolWhileAListHoldsThem) {
    ItemList kept;
    {
        auto pools = ad::AdPool::readPools(parse(R"({"a": {"k": 1}})"));
        step();
        kept = ad::AdPool::allItems(pools);
    }
    // The pools went out of scope above, so after this step only the list's references keep the
    // item alive.
    step();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->getAdKey(), "k");
}

}  // namespace
