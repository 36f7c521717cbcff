/*
 * Checks the shared random engine: repeatable draws from a seed, inclusive integer bounds, and
 * ranges with no room to draw from.
 */
#include "engine/base/RandomEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using engine::RandomEngine;

TEST(RandomEngineTest, SameSeedGivesSameDraws) {
    auto draw = [] {
        // Seeding inside the lambda puts both calls at the same starting point.
        RandomEngine::shared().seed(77);
        std::vector<int32_t> values;
        for (int i = 0; i < 20; ++i) values.push_back(RandomEngine::shared().uniformInt(0, 1000));
        return values;
    };
    EXPECT_EQ(draw(), draw());
}

TEST(RandomEngineTest, IntegerDrawsStayInsideAndReachBothBounds) {
    RandomEngine::shared().seed(5);
    std::set<int32_t> seen;
    // With a fixed seed the 500 draws are the same in every run, so this cannot fail by chance.
    for (int i = 0; i < 500; ++i) {
        const int32_t value = RandomEngine::shared().uniformInt(3, 5);
        ASSERT_GE(value, 3);
        ASSERT_LE(value, 5);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(RandomEngineTest, DegenerateRangesGiveTheLowBound) {
    EXPECT_EQ(RandomEngine::shared().uniformInt(4, 4), 4);
    // A high bound below the low one also gives the low bound.
    EXPECT_EQ(RandomEngine::shared().uniformInt(9, 2), 9);
    EXPECT_FLOAT_EQ(RandomEngine::shared().uniformReal(0.0033333334f, 0.0033333334f), 0.0033333334f);
    for (int i = 0; i < 100; ++i) {
        const float value = RandomEngine::shared().uniformReal(1.0f, 2.0f);
        ASSERT_GE(value, 1.0f);
        // Unlike the integer draw, the upper bound is excluded.
        ASSERT_LT(value, 2.0f);
    }
}

}  // namespace
