#include "Match3-Class/Efx/EfxCandySweep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectFixture.h"
#include "Match3-Class/Efx/EfxCandyH.h"
#include "Match3-Class/Efx/EfxCandyV.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Tile/GameTile.h"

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
    EXPECT_EQ(played(), std::vector<std::string>{"sound_die_candy_2.mp3"});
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

// On a board whose outer columns (row sweep) or outer rows (column sweep) hold no cells, with a
// hole on the swept line two cells before the origin: the sweep ends one step past the used
// cells (on the full board it would take one step more) and hits the cell beyond the hole.
TEST_F(EfxCandySweepTest, TheUsedColumnsBoundARowSweepAndAHoleIsPassedOver) {
    for (int y = 0; y < 10; ++y) tileAt(0, y) = candyAt(0, y) = tileAt(8, y) = candyAt(8, y) = 0;
    tileAt(2, 5) = candyAt(2, 5) = 0;
    start();
    const int32_t before = EfxCandyDie::_count;
    startSweep(EFX_TYPE_H, 4, 5);
    frames(kStepFrames * 4 - 1);
    EXPECT_EQ(EfxCandyDie::_count, before + 1);
    frames(2);
    EXPECT_EQ(EfxCandyDie::_count, before);
    EXPECT_EQ(emptyColumns(5), (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8}));
}

TEST_F(EfxCandySweepTest, TheUsedRowsBoundAColumnSweepAndAHoleIsPassedOver) {
    for (int x = 0; x < 9; ++x) tileAt(x, 0) = candyAt(x, 0) = tileAt(x, 9) = candyAt(x, 9) = 0;
    tileAt(3, 3) = candyAt(3, 3) = 0;
    start();
    const int32_t before = EfxCandyDie::_count;
    startSweep(EFX_TYPE_V, 3, 5);
    frames(kStepFrames * 5 - 1);
    EXPECT_EQ(EfxCandyDie::_count, before + 1);
    frames(2);
    EXPECT_EQ(EfxCandyDie::_count, before);
    EXPECT_EQ(emptyRows(3), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9}));
}

TEST_F(EfxCandySweepTest, HoneySpreadsFromTheNeighbourNearerTheOrigin) {
    tileAt(3, 5) |= static_cast<int32_t>(TileAttr::HONEY);
    start();
    startSweep(EFX_TYPE_H, 4, 5);
    frames(kStepFrames * 6);
    std::vector<int> honey;
    for (int x = 0; x < 9; ++x) {
        if (map()->getTile(engine::Vec2(x, 5))->hasHoney()) honey.push_back(x);
    }
    // Outwards from the honey cell only: the origin has none to give to its right.
    EXPECT_EQ(honey, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(EfxCandySweepTest, HeadParticlesFollowTheOutDelayAndTheBeamGoesBackToThePool) {
    putLayout("Candy_Die_2_1.ccbi", {{"in", 0.5f}, {"in copy", 0.5f}}, {"tou1", "tou2"});
    putParticleFiles({"pt_candy1dian.json", "pt_candy1_yan.json"});
    start();
    // Held: the effect leaves the scene when it ends.
    const engine::RefPtr<EfxCandySweep> sweep(static_cast<EfxCandySweep*>(startSweep(EFX_TYPE_H, 4, 5)));
    QCoreLayer* beam = sweep->getBeamLayer();
    ASSERT_NE(beam, nullptr);
    engine::Node* heads[] = {beam->getByName("tou1"), beam->getByName("tou2")};
    frames(30 + 3);  // "in" ended 0.05 s ago
    for (engine::Node* head : heads) EXPECT_TRUE(head->getChildren().empty());
    frames(2);  // 0.0667 s after "in": dots and smoke on both heads
    for (engine::Node* head : heads) EXPECT_EQ(head->getChildren().size(), 2u);
    frames(30);  // "in" and "in copy" are over
    EXPECT_EQ(sweep->getBeamLayer(), nullptr);
    for (engine::Node* head : heads) EXPECT_TRUE(head->getChildren().empty());
    const auto* pool = CtlGamePool::getInstance()->layerPool("Candy_Die_2_1.ccbi");
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->lent.empty());
}

TEST_F(EfxCandySweepTest, WhereAnXLandedTheBeamLeavesAfterInCopyAlone) {
    putLayout("Candy_Die_3_2.ccbi", {{"in", 0.5f}, {"in copy", 0.25f}}, {"tou1", "tou2"});
    start();
    const engine::RefPtr<EfxCandySweep> landed(static_cast<EfxCandySweep*>(effect(EFX_TYPE_V)));
    landed->setFlyWithCandyX();
    landed->start(engine::Vec2(2, 0), CANDY_COLOR_2);
    const engine::RefPtr<EfxCandySweep> plain(static_cast<EfxCandySweep*>(startSweep(EFX_TYPE_V, 6, 0, 2)));
    frames(17);
    EXPECT_EQ(landed->getBeamLayer(), nullptr);
    EXPECT_NE(plain->getBeamLayer(), nullptr);
    frames(30);
    EXPECT_EQ(plain->getBeamLayer(), nullptr);
}

}  // namespace
