#include "Match3-Class/Efx/EfxCandySweep.h"

#include <gtest/gtest.h>

#include <vector>

#include "EffectFixture.h"
#include "Match3-Class/Efx/EfxCandyH.h"
#include "Match3-Class/Efx/EfxCandyV.h"

namespace {

using game_test::EffectFixture;

// One step of a sweep is 1/12 s: five frames.
constexpr int kStepFrames = 5;

class EfxCandySweepTest : public EffectFixture {
protected:
    EfxCandyDie* startSweep(EFX_TYPE type, int x, int y, int color = 1) {
        EfxCandyDie* sweep = effect(type);
        sweep->start(engine::Vec2(x, y), static_cast<CANDY_COLOR>(color));
        return sweep;
    }
};

TEST_F(EfxCandySweepTest, RowSweepFromTheMiddleHitsOneCellFurtherEachSideEveryStep) {
    start();
    const int32_t before = EfxCandyDie::_count;
    startSweep(EFX_TYPE_H, 4, 5);
    const std::vector<std::vector<int>> expected = {
        {3, 5}, {2, 3, 5, 6}, {1, 2, 3, 5, 6, 7}, {0, 1, 2, 3, 5, 6, 7, 8}};
    frames(kStepFrames - 1);
    EXPECT_TRUE(emptyColumns(5).empty());
    for (size_t stepIndex = 0; stepIndex < expected.size(); ++stepIndex) {
        frames(stepIndex == 0 ? 1 : kStepFrames);
        EXPECT_EQ(emptyColumns(5), expected[stepIndex]) << "step " << stepIndex + 1;
        EXPECT_EQ(EfxCandyDie::_count, before + 1);
    }
    // The fifth step finds both ends outside the board and ends the sweep.
    frames(kStepFrames - 1);
    EXPECT_EQ(EfxCandyDie::_count, before + 1);
    frames(2);
    EXPECT_EQ(EfxCandyDie::_count, before);
    EXPECT_NE(candy(4, 5), nullptr);  // the origin is never hit
    EXPECT_TRUE(emptyColumns(4).empty());
}

TEST_F(EfxCandySweepTest, SweepFromTheEdgeTakesAsManyStepsAsTheLongerSide) {
    start();
    const int32_t before = EfxCandyDie::_count;
    startSweep(EFX_TYPE_H, 0, 2);
    for (int stepNumber = 1; stepNumber <= 8; ++stepNumber) {
        frames(kStepFrames);
        std::vector<int> hit;
        for (int x = 1; x <= stepNumber; ++x) hit.push_back(x);
        EXPECT_EQ(emptyColumns(2), hit) << "step " << stepNumber;
    }
    EXPECT_EQ(EfxCandyDie::_count, before + 1);
    frames(kStepFrames + 1);
    EXPECT_EQ(EfxCandyDie::_count, before);
}

TEST_F(EfxCandySweepTest, ColumnSweepRunsAlongTheColumnWithinTheUsedRows) {
    start();
    startSweep(EFX_TYPE_V, 3, 8);
    frames(kStepFrames);
    EXPECT_EQ(emptyRows(3), (std::vector<int>{7, 9}));
    frames(kStepFrames * 2);
    EXPECT_EQ(emptyRows(3), (std::vector<int>{5, 6, 7, 9}));
    EXPECT_TRUE(emptyColumns(8).empty());  // the origin's own row is left alone
}

TEST_F(EfxCandySweepTest, NeighboursOfTheLineAreNudgedAwayFromIt) {
    start();
    startSweep(EFX_TYPE_H, 4, 5);
    frames(kStepFrames);
    // Beside the hit cells and, on the first step only, beside the origin: up (+20) above the
    // row, down (-20) below it.
    for (int x : {3, 4, 5}) {
        EXPECT_EQ(candy(x, 4)->getCurPos(), engine::Vec2(0, 20)) << x;
        EXPECT_EQ(candy(x, 6)->getCurPos(), engine::Vec2(0, -20)) << x;
    }
    EXPECT_EQ(candy(2, 4)->getCurPos(), engine::Vec2(0, 0));
    frames(20);  // the nudges are over
    EXPECT_EQ(candy(4, 4)->getCurPos(), engine::Vec2(0, 0));
    EXPECT_EQ(candy(4, 4)->getPosition(), map()->getGridPosition(engine::Vec2(4, 4)));

    EfxCandyDie* column = effect(EFX_TYPE_V);
    column->start(engine::Vec2(7, 2), CANDY_COLOR_2);
    frames(kStepFrames);
    EXPECT_EQ(candy(6, 1)->getCurPos(), engine::Vec2(-20, 0));
    EXPECT_EQ(candy(8, 3)->getCurPos(), engine::Vec2(20, 0));
}

TEST_F(EfxCandySweepTest, QuietSweepHitsTheSameCellsWithoutShowingOrNudging) {
    start();
    EfxCandyDie* sweep = effect(EFX_TYPE_H);
    sweep->setIgnoreEfx();
    sweep->setIgnorePlayMoveAction();
    sweep->start(engine::Vec2(4, 5), CANDY_COLOR_1);
    EXPECT_FALSE(sweep->isVisible());
    frames(kStepFrames * 2);
    EXPECT_EQ(emptyColumns(5), (std::vector<int>{2, 3, 5, 6}));
    for (int x = 2; x <= 6; ++x) EXPECT_EQ(candy(x, 4)->getCurPos(), engine::Vec2(0, 0)) << x;
}

TEST_F(EfxCandySweepTest, BeamTimelinesDecideTheShakeAndTheEnd) {
    putLayout("Candy_Die_2_1.ccbi", {{"in", 0.5f}, {"in copy", 0.5f}}, {"tou1", "tou2"});
    start();
    const int32_t before = EfxCandyDie::_count;
    startSweep(EFX_TYPE_H, 4, 5);
    frames(29);
    EXPECT_TRUE(game->getShakeLog().empty());
    frames(1);  // end of "in"
    EXPECT_EQ(game->getShakeLog(), std::vector<SHAKE_TYPE>{SHAKE_TYPE_CANDY2});
    frames(29);  // the hitting ended long ago; the beam still plays "in copy"
    EXPECT_EQ(EfxCandyDie::_count, before + 1);
    frames(2);
    EXPECT_EQ(EfxCandyDie::_count, before);
}

TEST_F(EfxCandySweepTest, SweepWhereAnXLandedShakesAtOnceAndEndsWithInCopy) {
    putLayout("Candy_Die_3_2.ccbi", {{"in", 0.5f}, {"in copy", 0.25f}}, {"tou1", "tou2"});
    start();
    const int32_t before = EfxCandyDie::_count;
    EfxCandyDie* sweep = effect(EFX_TYPE_V);
    sweep->setFlyWithCandyX();
    sweep->start(engine::Vec2(4, 0), CANDY_COLOR_2);
    EXPECT_EQ(game->getShakeLog(), std::vector<SHAKE_TYPE>{SHAKE_TYPE_CANDY3});
    frames(10 * kStepFrames + 1);  // ten steps: rows 1 to 9, then the empty one
    EXPECT_EQ(EfxCandyDie::_count, before);
}

TEST_F(EfxCandySweepTest, BeamOfAColourOutsideOneToSixPlaysNothing) {
    putLayout("Candy_Die_2_0.ccbi", {{"in", 0.5f}, {"in copy", 0.5f}}, {"tou1", "tou2"});
    start();
    startSweep(EFX_TYPE_H, 4, 5, 0);
    frames(60);
    EXPECT_TRUE(game->getShakeLog().empty());
    EXPECT_TRUE(timelinesOf("Candy_Die_2_0.ccbi").empty());
    EXPECT_EQ(emptyColumns(5).size(), 8u);
}

}  // namespace
