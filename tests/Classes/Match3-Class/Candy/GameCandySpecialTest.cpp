/*
 * Checks how stripes, bombs and rainbows react to a hit: which effect they start, what they score,
 * and when the piece and its cell are released. Pieces are laid with special() before start() and
 * then hit through the map or by a real sweep. Their effects are looked up by class on the layer
 * that holds them, sweeps on the effect layer and bomb blasts on the candy layer. Waits are tested
 * on both sides, one frame before the end and on the last frame, at sixty frames a second.
 */
#include "Match3-Class/Candy/GameCandySpecial.h"

#include <gtest/gtest.h>

#include "Classes/Match3-Class/Efx/EffectFixture.h"
#include "Match3-Class/Candy/GameCandyRainbow.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Efx/EfxCandyBomb.h"
#include "Match3-Class/Efx/EfxCandyH.h"
#include "Match3-Class/Efx/EfxCandyV.h"
#include "Match3-Class/Tile/GameTile.h"
#include "engine/base/RefPtr.h"

namespace {

using engine::Vec2;
using game_test::EffectFixture;

class GameCandySpecialTest : public EffectFixture {
protected:
    // Hits the cell as an effect of the type from the origin would.
    static void hitBy(int x, int y, EFX_TYPE type, const Vec2& origin) {
        // beatBySpe() only notes the type and origin of the effect on the piece. It has to come
        // before the beat, which reads them to decide how the piece goes off.
        candy(x, y)->beatBySpe(type, origin);
        map()->beat(Vec2(x, y), false);
    }
};

TEST_F(GameCandySpecialTest, QuietRuleHidesTheSweepUnderLargeCombinations) {
    struct Case {
        EFX_TYPE hitBy;
        Vec2 origin;  // of the effect that hits the stripe at (4, row)
        bool quiet;
    };
    // Case n hits the stripe in row n.
    const Case cases[] = {
        {EFX_TYPE_BIG_BOMB, Vec2(0, 9), true},
        {EFX_TYPE_RAINBOW_RAINBOW, Vec2(8, 0), true},
        {EFX_TYPE_BIG_CROSS_HOR, Vec2(2, 2), true},   // column distance 2
        {EFX_TYPE_BIG_CROSS_HOR, Vec2(1, 3), false},  // column distance 3
        {EFX_TYPE_BIG_CROSS_VER, Vec2(4, 6), true},   // row distance 2
        {EFX_TYPE_BIG_CROSS_VER, Vec2(4, 8), false},  // row distance 3
        {EFX_TYPE_BIG_CROSS_VER, Vec2(1, 4), true},   // column distance 3 does not matter for type 11
        {EFX_TYPE_H, Vec2(-1, -1), false},
    };
    const int count = static_cast<int>(std::size(cases));
    for (int y = 0; y < count; ++y) special(4, y, CANDY_TYPE_HOR, 1);
    start();
    for (int y = 0; y < count; ++y) {
        hitBy(4, y, cases[y].hitBy, cases[y].origin);
        auto sweeps = effectsOn<EfxCandyH>(game->getLyEfx());
        // No frames run between the hits, so earlier sweeps stay on the layer and the newest is at
        // the back.
        ASSERT_EQ(sweeps.size(), static_cast<size_t>(y + 1)) << y;
        EXPECT_EQ(sweeps.back()->isIgnoreEfx(), cases[y].quiet) << "case " << y;
        EXPECT_EQ(sweeps.back()->isIgnorePlayMoveAction(), cases[y].quiet) << "case " << y;
        EXPECT_EQ(sweeps.back()->getOriginPos(), Vec2(4, static_cast<float>(y)));
    }
}

TEST_F(GameCandySpecialTest, StripeClearsItsLineUnlessSpentAndLeavesAfterAThirdOfASecond) {
    special(2, 3, CANDY_TYPE_VER, 2);
    special(6, 3, CANDY_TYPE_VER, 3);
    start();
    map()->beat(Vec2(2, 3), false);
    ASSERT_EQ(effectsOn<EfxCandyV>(game->getLyEfx()).size(), 1u);
    EXPECT_EQ(effectsOn<EfxCandyV>(game->getLyEfx())[0]->getColor(), CANDY_COLOR_2);

    engine::RefPtr<GameCandy> spent(candy(6, 3));  // kept to look at it after it has left
    // Marked as spent before the hit, the stripe goes without starting a sweep of its own, so the
    // count below stays at 1.
    spent->setSpe(true);
    map()->beat(Vec2(6, 3), false);
    EXPECT_EQ(effectsOn<EfxCandyV>(game->getLyEfx()).size(), 1u);
    EXPECT_EQ(state(6, 3), GRID_STATE_BUSY);
    // The wait is 20 frames (20 / 60 = 1/3 s): after 19 the piece still hangs in its layer, and
    // the next frame removes it and empties the cell.
    frames(19);
    EXPECT_NE(spent->getParent(), nullptr);
    frames(1);
    EXPECT_EQ(spent->getParent(), nullptr);
    EXPECT_EQ(state(6, 3), GRID_STATE_EMPTY);
}

TEST_F(GameCandySpecialTest, BombHandsItsBlastTheRainbowFlagAndLeavesAfterFiveTwelfths) {
    special(1, 1, CANDY_TYPE_BOMB, 4);
    special(6, 6, CANDY_TYPE_BOMB, 5);
    start();
    engine::RefPtr<GameCandy> rainbowHit(candy(1, 1));
    const int32_t scoreBefore = CtlGameScore::getInstance()->getScore();
    hitBy(1, 1, EFX_TYPE_RAINBOW_BOMB, Vec2(-1, -1));
    // Read before the second bomb is hit, so the 100 points belong to the first one alone.
    EXPECT_EQ(CtlGameScore::getInstance()->getScore() - scoreBefore, 100);
    hitBy(6, 6, EFX_TYPE_H, Vec2(-1, -1));
    auto blasts = effectsOn<EfxCandyBomb>(view->getLyCandy());
    ASSERT_EQ(blasts.size(), 2u);
    // The flag follows the type noted by hitBy(): EFX_TYPE_RAINBOW_BOMB sets it and EFX_TYPE_H
    // does not.
    EXPECT_TRUE(blasts[0]->isRainbowBomb());
    EXPECT_FALSE(blasts[1]->isRainbowBomb());
    EXPECT_EQ(blasts[0]->getOriginPos(), Vec2(1, 1));
    EXPECT_EQ(blasts[0]->getColor(), CANDY_COLOR_4);
    // 25 frames are 5/12 s, five more than a stripe takes.
    frames(24);
    EXPECT_NE(rainbowHit->getParent(), nullptr);
    frames(1);
    EXPECT_EQ(rainbowHit->getParent(), nullptr);
}

TEST_F(GameCandySpecialTest, RainbowSurvivesHitsAndIsNeverAnXTarget) {
    special(4, 5, CANDY_TYPE_RAINBOW, 3);
    start();
    GameCandy* rainbow = candy(4, 5);
    // The piece was laid with colour 3, but a rainbow drops it and reports no colour.
    EXPECT_EQ(rainbow->getColor(), CANDY_COLOR_NONE);
    EXPECT_FALSE(rainbow->canBeatByX());
    const int32_t scoreBefore = CtlGameScore::getInstance()->getScore();
    EfxCandyDie* sweep = effect(EFX_TYPE_H);
    sweep->start(Vec2(1, 5), CANDY_COLOR_1);
    // Long enough for the sweep to cross the row. The rainbow is hit and scores its 100, yet it
    // keeps its cell, state and visibility; the total is 350 + 100 = 450.
    frames(50);
    EXPECT_EQ(candy(4, 5), rainbow);
    EXPECT_EQ(state(4, 5), GRID_STATE_STAND);
    EXPECT_TRUE(rainbow->isVisible());
    // Seven plain candies and the rainbow.
    EXPECT_EQ(CtlGameScore::getInstance()->getScore() - scoreBefore, 7 * 50 + 100);
}

TEST_F(GameCandySpecialTest, SpentRainbowLeavesAfterAQuarterSecondAndKeepsItsCellBusy) {
    special(4, 5, CANDY_TYPE_RAINBOW, 0);
    start();
    engine::RefPtr<GameCandy> rainbow(candy(4, 5));
    rainbow->setSpe(true);
    // The second argument makes the hit ignore the cell state. The piece leaves the map at once
    // and its node after 15 frames (0.25 s), but nothing in this path sets the cell back to empty.
    map()->beat(Vec2(4, 5), true);
    EXPECT_EQ(candy(4, 5), nullptr);
    frames(14);
    EXPECT_NE(rainbow->getParent(), nullptr);
    frames(1);
    EXPECT_EQ(rainbow->getParent(), nullptr);
    EXPECT_EQ(state(4, 5), GRID_STATE_BUSY);
}

TEST_F(GameCandySpecialTest, MergeBirthClimbsFromThousandAndReturnsToItsZOrder) {
    special(3, 3, CANDY_TYPE_BOMB, 1);
    start();
    GameCandy* piece = candy(3, 3);
    const int own = piece->getLocalZOrder();
    piece->playMergeAni();
    EXPECT_EQ(piece->getLocalZOrder(), 1000);
    std::vector<int> seen;
    for (int frame = 0; frame < 21; ++frame) {
        frames(1);
        seen.push_back(piece->getLocalZOrder());
    }
    EXPECT_EQ(seen.front(), 1000);
    // The order rises by one a frame from 1000 on frame 1 to 1019 on frame 20; frame 21 restores
    // the piece's own value.
    EXPECT_EQ(seen[19], 1019);
    EXPECT_EQ(seen.back(), own);
    EXPECT_EQ(own, 30);
}

TEST_F(GameCandySpecialTest, FrozenStripeShowsItsIceLookAndDoesNotLoop) {
    special(3, 3, CANDY_TYPE_HOR, 6);
    start();
    auto* stripe = static_cast<GameCandySpecial*>(candy(3, 3));
    stripe->setIceAni(true);
    frames(5);
    // After five frames the last timeline started is still "init_ice", so its end did not lead
    // back to the resting "init".
    EXPECT_EQ(timelinesOf("Candy_Init_2_6.ccbi").back(), "init_ice");
}

}  // namespace
