/*
 * Checks the draws of ZelUtil against a seeded std::rand, and its two diagonal grid steps against
 * fixed cells.
 */
#include "Building-Class/Common/Utils/BIZelUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(BIZelUtilTest, DrawsAndStepsLikeTheMatchThreeRules) {
    std::srand(9);
    const int expected = 1 + std::rand() % 6;
    // Seeding again with 9 makes the call replay the number that expected was built from.
    std::srand(9);
    EXPECT_EQ(building::ZelUtil::randomInt(1, 6), expected);
    std::srand(9);
    EXPECT_EQ(building::ZelUtil::randomIndexByRatio({0, 5, 0}), 1);
    EXPECT_EQ(building::ZelUtil::randomIndexByRatio({0, 0}), 0);
    EXPECT_EQ(building::ZelUtil::downLeft(engine::Vec2(2, 2)), engine::Vec2(1, 3));
    EXPECT_EQ(building::ZelUtil::upRight(engine::Vec2(2, 2)), engine::Vec2(3, 1));
}
