#include "Match3-Class/Controller/CtlCandyMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App-Class/CtlSdkEvent.h"
#include "Classes/Match3-Class/Efx/EffectFixture.h"
#include "Match3-Class/Candy/GameCandyVer.h"
#include "Match3-Class/Efx/EfxCandyH.h"
#include "Match3-Class/Grid/CtlGrid.h"

namespace {

using engine::Vec2;
using game_test::EffectFixture;

TEST(SpecialSwap, PairsOfKindsChooseTheirCombination) {
    struct Row {
        int a, b;
        EFX_TYPE type;
    };
    const Row rows[] = {
        {2, 3, EFX_TYPE_SMALL_CROSS},     {3, 3, EFX_TYPE_SMALL_CROSS},   {5, 2, EFX_TYPE_BIG_CROSS_HOR},
        {3, 5, EFX_TYPE_BIG_CROSS_VER},   {5, 5, EFX_TYPE_BIG_BOMB},      {4, 2, EFX_TYPE_X_H},
        {3, 4, EFX_TYPE_X_V},             {5, 4, EFX_TYPE_X_BOMB},        {4, 4, EFX_TYPE_X_X},
        {6, 1, EFX_TYPE_RAINBOW_CANDY},   {24, 6, EFX_TYPE_RAINBOW_CANDY}, {6, 5, EFX_TYPE_RAINBOW_BOMB},
        {4, 6, EFX_TYPE_RAINBOW_X},       {6, 3, EFX_TYPE_RAINBOW_HV},    {6, 6, EFX_TYPE_RAINBOW_RAINBOW},
        {6, 7, EFX_TYPE_NONE},            {11, 6, EFX_TYPE_NONE},         {1, 1, EFX_TYPE_NONE},
        {1, 2, EFX_TYPE_NONE},            {5, 1, EFX_TYPE_NONE},          {24, 4, EFX_TYPE_NONE},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CtlCandyMerge::getSpeMergeType(row.a, row.b), row.type) << row.a << "+" << row.b;
    }
}

TEST(SpecialSwap, RecordsReachTheEffectInItsOrder) {
    // a: the dragged piece, now at the target cell; b: the other, now at the start cell.
    const s_candy_mes a{4, 3, 6, 0, 0};
    const s_candy_mes b{3, 3, 6, 0, 0};
    s_candy_mes first{};
    s_candy_mes second{};
    CtlCandyMerge::orderSpeRecords(EFX_TYPE_RAINBOW_RAINBOW, a, b, first, second);
    EXPECT_EQ(first.x, 3);  // the piece that came from the target cell leads
    EXPECT_EQ(second.x, 4);

    const s_candy_mes plain{3, 3, 1, 2, 0};
    CtlCandyMerge::orderSpeRecords(EFX_TYPE_RAINBOW_CANDY, plain, a, first, second);
    EXPECT_EQ(first.type, 6);
    EXPECT_EQ(second.type, 1);

    const s_candy_mes stripe{4, 3, 2, 1, 0};
    const s_candy_mes bomb{3, 3, 5, 1, 0};
    CtlCandyMerge::orderSpeRecords(EFX_TYPE_BIG_CROSS_HOR, stripe, bomb, first, second);
    EXPECT_EQ(first.type, 2);
    EXPECT_EQ(second.type, 5);
}

class SpecialSwapBoard : public EffectFixture {};

TEST_F(SpecialSwapBoard, TwoStripesExchangeThenGoAndTheirCellsComeBack) {
    special(3, 3, CANDY_TYPE_HOR, 1);
    special(4, 3, CANDY_TYPE_VER, 2);
    start();
    GameCandy* dragged = candy(3, 3);
    GameCandy* other = candy(4, 3);
    const int32_t combos = building::CtlSdkEvent::getInstance()->getComboPropNum();
    ASSERT_TRUE(CtlCandyMerge::getInstance()->processSpeMerge(Vec2(3, 3), Vec2(4, 3)));
    EXPECT_EQ(candy(3, 3), other);
    EXPECT_EQ(candy(4, 3), dragged);
    EXPECT_TRUE(dragged->isSpe());
    EXPECT_TRUE(other->isSpe());
    EXPECT_TRUE(dragged->isNeedBeatNaber());
    EXPECT_EQ(state(3, 3), GRID_STATE_BUSY);
    EXPECT_EQ(state(4, 3), GRID_STATE_BUSY);
    EXPECT_EQ(dragged->getLocalZOrder(), other->getLocalZOrder() + 1);

    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getComboPropNum(), combos);  // counted on arrival
    frames(3);
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getComboPropNum(), combos + 1);
    // Both were hit; spent, they made no sweeps of their own, and the cross holds their cells
    // until its last step gives them back.
    EXPECT_EQ(candy(3, 3), nullptr);
    EXPECT_EQ(candy(4, 3), nullptr);
    EXPECT_TRUE(effectsOn<EfxCandyH>(game->getLyEfx()).empty());
    EXPECT_EQ(state(3, 3), GRID_STATE_BUSY);
    frames(60);
    EXPECT_EQ(state(3, 3), GRID_STATE_EMPTY);
    EXPECT_EQ(state(4, 3), GRID_STATE_EMPTY);
}

TEST_F(SpecialSwapBoard, RainbowWithACandyLeavesThePartnerStanding) {
    special(5, 5, CANDY_TYPE_RAINBOW, 0);
    start();
    GameCandy* rainbow = candy(5, 5);
    GameCandy* partner = candy(5, 6);
    ASSERT_TRUE(CtlCandyMerge::getInstance()->processSpeMerge(Vec2(5, 6), Vec2(5, 5)));
    frames(3);
    EXPECT_EQ(candy(5, 5), partner);
    EXPECT_FALSE(partner->isSpe());
    // Not hit by the board: the rainbow's light holds it in a busy cell until its beam lands.
    EXPECT_EQ(state(5, 5), GRID_STATE_BUSY);
    EXPECT_EQ(candy(5, 6), nullptr);
    EXPECT_FALSE(rainbow->isVisible());
}

TEST_F(SpecialSwapBoard, PairWithoutACombinationChangesNothing) {
    special(2, 2, CANDY_TYPE_RAINBOW, 0);
    candyAt(3, 2) = encodeCandyWord(CANDY_TYPE_DOUGHNUT, 0, 0);
    start();
    GameCandy* rainbow = candy(2, 2);
    for (const auto& [from, to] : {std::pair{Vec2(2, 2), Vec2(3, 2)}, std::pair{Vec2(5, 5), Vec2(5, 6)}}) {
        GameCandy* a = candy(from.x, from.y);
        GameCandy* b = candy(to.x, to.y);
        EXPECT_FALSE(CtlCandyMerge::getInstance()->processSpeMerge(from, to));
        EXPECT_EQ(candy(from.x, from.y), a);
        EXPECT_EQ(candy(to.x, to.y), b);
        EXPECT_FALSE(a->isSpe());
        EXPECT_EQ(state(from.x, from.y), GRID_STATE_STAND);
    }
    EXPECT_FALSE(rainbow->isSpe());
}

// The pass on the real board: a row of four born from the moved cell, and a stripe in a group
// leaving the plain candies of its row to its own sweep.
class MergePassBoard : public EffectFixture {
protected:
    static void pass(const std::vector<Vec2>& cells) {
        std::vector<CtlGrid*> grids;
        for (const Vec2& cell : cells) grids.push_back(map()->getCtlGrid(cell));
        CtlCandyMerge::getInstance()->startCheckMerge(grids);
    }
};

TEST_F(MergePassBoard, RowOfFourPutsAVerticalStripeOnTheMovedCell) {
    setBoard({"231111232", "123412341", "341234123", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    start();
    CtlCandyMerge::getInstance()->resetAutoMerge();
    pass({Vec2(3, 0)});
    auto* stripe = dynamic_cast<GameCandyVer*>(candy(3, 0));
    ASSERT_NE(stripe, nullptr);
    EXPECT_EQ(stripe->getColor(), CANDY_COLOR_1);
    EXPECT_EQ(state(3, 0), GRID_STATE_BUSY);
    for (int x : {2, 4, 5}) {
        EXPECT_EQ(candy(x, 0), nullptr) << x;
        EXPECT_EQ(state(x, 0), GRID_STATE_BUSY) << x;
    }
    EXPECT_TRUE(CtlCandyMerge::getInstance()->isAutoMerge());
    frames(22);
    EXPECT_EQ(state(3, 0), GRID_STATE_STAND);
}

TEST_F(MergePassBoard, StripeInAGroupSparesThePlainCandiesOfItsRow) {
    setBoard({"111232323", "124141414", "132323232", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    candyAt(1, 0) = encodeCandyWord(CANDY_TYPE_HOR, 1, 0);
    start();
    pass({Vec2(0, 0)});
    // A bomb is born on the corner; the stripe's row candy (2, 0) waits for the stripe's sweep.
    EXPECT_EQ(state(2, 0), GRID_STATE_SPARED);
    EXPECT_NE(candy(2, 0), nullptr);
    EXPECT_EQ(candy(0, 0)->getType(), CANDY_TYPE_BOMB);
    EXPECT_EQ(candy(0, 1), nullptr);
    EXPECT_EQ(candy(0, 2), nullptr);
    ASSERT_EQ(effectsOn<EfxCandyH>(game->getLyEfx()).size(), 1u);
    frames(5);  // the first step of the sweep reaches it
    EXPECT_EQ(candy(2, 0), nullptr);
}

// A piece still falling into a cell of a group holds the whole group back: nothing is hit, and the
// group's cells return to the board's queue, so that the pass after the piece rests clears them.
TEST_F(MergePassBoard, GroupWithAPieceStillFallingInWaitsInTheBoardsQueue) {
    setBoard({"232111323", "123412341", "341234123", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    start();
    map()->setState(Vec2(4, 0), GRID_STATE_DROP_IN);
    map()->checkMerge();
    std::vector<Vec2> queued;
    for (const CtlGrid* grid : map()->getMergeQueue()) queued.push_back(grid->getLogicPos());
    EXPECT_EQ(queued, (std::vector<Vec2>{Vec2(3, 0), Vec2(4, 0), Vec2(5, 0)}));
    for (int x : {3, 4, 5}) EXPECT_NE(candy(x, 0), nullptr) << x;

    map()->setState(Vec2(4, 0), GRID_STATE_STAND);
    map()->checkMerge();
    for (int x : {3, 4, 5}) EXPECT_EQ(state(x, 0), GRID_STATE_BUSY) << x;
    EXPECT_TRUE(map()->getMergeQueue().empty());
}

}  // namespace

namespace {

// A player's swap through the running board update, from the move to the new special.
TEST_F(MergePassBoard, SwapThatMakesARowOfFourGrowsAStripeWhereThePieceLanded) {
    setBoard({"231121232", "342313413", "123432121", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
    start();
    view->startUpdate();
    frames(1);
    ASSERT_EQ(emptyColumns(0), std::vector<int>{});
    view->playTouchMoveNormal(Vec2(4, 1), Vec2(4, 0), false);
    frames(3);
    ASSERT_NE(dynamic_cast<GameCandyVer*>(candy(4, 0)), nullptr);
    EXPECT_EQ(candy(4, 0)->getColor(), CANDY_COLOR_1);
    for (int x : {2, 3, 5}) EXPECT_EQ(candy(x, 0), nullptr) << x;
    EXPECT_EQ(candy(4, 1)->getColor(), CANDY_COLOR_2);
}

}  // namespace
