/*
 * Checks what the effects have in common, whatever their kind: how the factory builds and places
 * them, when an effect leaves the scene and what a hit does to a cell. Effects come straight from
 * EfxCandyDieFactory, already attached to a layer, and are driven by hand without calling their
 * start(). EfxCandyDie::_count tells how many are alive, so lifetime checks compare it with a
 * value taken beforehand.
 */
#include "Match3-Class/Efx/EfxCandyDie.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "EffectFixture.h"
#include "Match3-Class/Efx/EfxCandyBomb.h"
#include "Match3-Class/Efx/EfxCandyH.h"
#include "Match3-Class/Efx/EfxCandyX.h"
#include "Match3-Class/Efx/EfxRainbowLight.h"
#include "Match3-Class/Efx/EfxRainbowLightKillAll.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Tile/GameTile.h"

namespace {

using game_test::EffectFixture;

class EfxCandyDieTest : public EffectFixture {
protected:
    // The lock goes into the tile table before start(), and (4, 4) keeps its piece, so there is a
    // locked piece to hit. The board is already running when a test body begins.
    void SetUp() override {
        EffectFixture::SetUp();
        tileAt(4, 4) |= kTileLock;
        start();
    }
};

TEST_F(EfxCandyDieTest, FactoryRefusesTypesOutsideOneToSeventeen) {
    const int32_t before = EfxCandyDie::_count;
    const size_t children = game->getLyEfx()->getChildrenCount();
    // 0 and 18 lie just outside the two ends of the range. The count and the layer size then show
    // that a refused type leaves no effect behind.
    for (int type : {0, 18, -1}) EXPECT_EQ(EfxCandyDieFactory::create(static_cast<EFX_TYPE>(type)), nullptr) << type;
    EXPECT_EQ(EfxCandyDie::_count, before);
    EXPECT_EQ(game->getLyEfx()->getChildrenCount(), children);
}

TEST_F(EfxCandyDieTest, FactoryPlacesEachTypeOnItsLayer) {
    struct Row {
        EFX_TYPE type;
        bool pieceLayer;
        int z;
        bool playMove;
    };
    const Row rows[] = {
        {EFX_TYPE_H, false, 8, false},          {EFX_TYPE_X, false, 8, true},
        {EFX_TYPE_BOMB, true, 900, false},      {EFX_TYPE_X_H, false, 8, true},
        {EFX_TYPE_X_BOMB, false, 8, true},      {EFX_TYPE_BIG_BOMB, false, 8, false},
        {EFX_TYPE_RAINBOW_CANDY, false, 11, false}, {EFX_TYPE_RAINBOW_HV, false, 11, false},
        {EFX_TYPE_RAINBOW_RAINBOW, false, 12, false},
    };
    for (const Row& row : rows) {
        EfxCandyDie* e = EfxCandyDieFactory::create(row.type);
        ASSERT_NE(e, nullptr) << row.type;
        // Among these types the bomb alone stands on the piece layer, at z 900. The others share
        // the effect layer, where the rainbow effects at 11 and 12 lie above the rest at 8.
        EXPECT_EQ(e->getParent(), row.pieceLayer ? view->getLyCandy() : game->getLyEfx()) << row.type;
        EXPECT_EQ(e->getLocalZOrder(), row.z) << row.type;
        EXPECT_EQ(e->isPlayMove(), row.playMove) << row.type;
        EXPECT_EQ(e->getEfxType(), row.type);
        EXPECT_EQ(e->getEfxLevel(), EFX_LEVEL_2);
        EXPECT_FLOAT_EQ(e->getStepInterval(), 1.0f / 12.0f);
    }
    // Callers that static_cast the factory's result, such as bomb() in the bomb tests, rely on
    // these concrete classes.
    EXPECT_NE(dynamic_cast<EfxCandyBomb*>(EfxCandyDieFactory::create(EFX_TYPE_BOMB)), nullptr);
    EXPECT_NE(dynamic_cast<EfxRainbowLight*>(EfxCandyDieFactory::create(EFX_TYPE_RAINBOW_X)), nullptr);
    EXPECT_NE(dynamic_cast<EfxRainbowLightKillAll*>(EfxCandyDieFactory::create(EFX_TYPE_RAINBOW_RAINBOW)), nullptr);
    EXPECT_NE(dynamic_cast<EfxCandyX*>(EfxCandyDieFactory::create(EFX_TYPE_X_V)), nullptr);
}

TEST_F(EfxCandyDieTest, EffectLeavesOnlyOnceBothCounterAndAnimationHaveEnded) {
    const int32_t before = EfxCandyDie::_count;
    for (bool counterFirst : {true, false}) {
        EfxCandyDie* e = EfxCandyDieFactory::create(EFX_TYPE_H);
        ASSERT_NE(e, nullptr);
        if (counterFirst) {
            e->reduceEfxCounter();
            // One call is enough to end the counter, as the other pass shows. The second goes
            // beyond that and must still not remove the effect while its animation is open.
            e->reduceEfxCounter();
        } else {
            e->finishAni();
        }
        frames(1);
        EXPECT_EQ(e->getParent(), game->getLyEfx()) << counterFirst;
        if (counterFirst) {
            e->finishAni();
        } else {
            e->reduceEfxCounter();
        }
        // Whichever signal comes second detaches the effect within the call itself. The object is
        // gone after one more frame, so _count is compared only then.
        EXPECT_EQ(e->getParent(), nullptr) << counterFirst;
        frames(1);
        EXPECT_EQ(EfxCandyDie::_count, before) << counterFirst;
    }
}

TEST_F(EfxCandyDieTest, HitOnALockedCellBreaksTheLockAndSparesThePiece) {
    EfxCandyDie* e = EfxCandyDieFactory::create(EFX_TYPE_H);
    // Set to something other than the factory's EFX_LEVEL_2, so that the level read from the piece
    // below must come from this effect.
    e->setEfxLevel(EFX_LEVEL_1);
    GameCandy* locked = candy(4, 4);
    ASSERT_TRUE(map()->getTile(engine::Vec2(4, 4))->isLock());
    e->beatObj(engine::Vec2(4, 4), engine::Vec2(-1, -1));
    EXPECT_FALSE(map()->getTile(engine::Vec2(4, 4))->isLock());
    // The lock absorbs the hit: the same piece stays in its cell and is not told any effect type.
    EXPECT_EQ(candy(4, 4), locked);
    EXPECT_EQ(locked->getBeatEfxType(), EFX_TYPE_NONE);

    // The pointer is taken before the hit because candy(3, 4) is null afterwards, and the piece is
    // read before another frame runs.
    GameCandy* open = candy(3, 4);
    e->beatObj(engine::Vec2(3, 4), engine::Vec2(2, 2));
    EXPECT_EQ(open->getBeatEfxType(), EFX_TYPE_H);
    EXPECT_EQ(open->getBeatEfxPos(), engine::Vec2(2, 2));
    EXPECT_EQ(open->getEfxLevel(), EFX_LEVEL_1);
    EXPECT_EQ(candy(3, 4), nullptr);

    // Off the board or on a cell that cannot be hit (state 7 now): nothing.
    e->beatObj(engine::Vec2(9, 0), engine::Vec2(-1, -1));
    e->beatObj(engine::Vec2(3, 4), engine::Vec2(-1, -1));
}

}  // namespace
