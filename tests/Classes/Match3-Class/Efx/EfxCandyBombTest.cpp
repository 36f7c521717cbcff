/*
 * Drives a bomb effect frame by frame on a started board and checks which cells lose their pieces,
 * which neighbours move and when the effect goes away. A test registers its layout timings first,
 * calls startBoard(), then starts the effect it gets from bomb() and advances time with frames().
 * Results are read from the board, the shake log, the capture node and EfxCandyDie::_count, the
 * number of effects alive. A frame lasts 1/60 s, so a 0.1 s timeline ends on the sixth frame.
 */
#include "Match3-Class/Efx/EfxCandyBomb.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "EffectFixture.h"
#include "Match3-Class/Efx/CaptureNode.h"
#include "Match3-Class/Tile/GameTile.h"

namespace {

using game_test::EffectFixture;
using Cell = std::pair<int, int>;

class EfxCandyBombTest : public EffectFixture {
protected:
    // The cell is changed after the base SetUp() and before start(). It lies in the first ring of
    // a bomb at (4, 5), so that ring has three pieces to hit instead of four.
    void SetUp() override {
        EffectFixture::SetUp();
        // An empty, locked cell beside the blast.
        tileAt(4, 4) |= kTileLock;
        candyAt(4, 4) = 0;
    }

    // Call this after putLayout(). capture_ stays null until then, so a test that reads it has to
    // come through here.
    void startBoard() {
        start();
        capture_ = CaptureNode::create(engine::Rect());
        game->addChild(capture_);
        game->setCaptureNode(capture_);
    }

    // Cells that have lost their piece since the start, but for the one that was empty.
    static std::set<Cell> hitCells() {
        std::set<Cell> cells;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (candy(x, y) == nullptr && !(x == 4 && y == 4)) cells.insert({x, y});
            }
        }
        return cells;
    }

    // Both flags are set before the caller runs start(): with flyWithX the blast already happens
    // inside start().
    EfxCandyBomb* bomb(bool flyWithX = false, bool rainbowBomb = false) {
        auto* e = static_cast<EfxCandyBomb*>(effect(EFX_TYPE_BOMB));
        if (flyWithX) e->setFlyWithCandyX();
        e->setRainbowBomb(rainbowBomb);
        return e;
    }

    CaptureNode* capture_ = nullptr;
};

TEST_F(EfxCandyBombTest, RingsFollowTheBlastOneFrameApart) {
    putLayout("Candy_Die_5_1.ccbi", {{"in", 0.1f}, {"out", 0.2f}});
    startBoard();
    const int32_t before = EfxCandyDie::_count;
    bomb()->start(engine::Vec2(4, 5), CANDY_COLOR_1);
    frames(5);
    EXPECT_TRUE(game->getShakeLog().empty());
    EXPECT_TRUE(hitCells().empty());
    frames(1);  // the end of "in": the blast
    EXPECT_EQ(game->getShakeLog(), std::vector<SHAKE_TYPE>{SHAKE_TYPE_CANDY5});
    EXPECT_EQ(capture_->getEffects().size(), 1u);
    EXPECT_TRUE(hitCells().empty());
    frames(1);
    // Ring 1 without the empty locked cell above, which is not hit at all.
    EXPECT_EQ(hitCells(), (std::set<Cell>{{3, 5}, {5, 5}, {4, 6}}));
    EXPECT_TRUE(map()->getTile(engine::Vec2(4, 4))->isLock());
    frames(1);
    // Distance is columns plus rows, so ring 2 is the eight cells with a sum of 2, such as (3, 4)
    // with 1 + 1. With the three from ring 1 that makes 11.
    EXPECT_EQ(hitCells(), (std::set<Cell>{{3, 5}, {5, 5}, {4, 6}, {4, 3}, {3, 4}, {5, 4}, {2, 5}, {6, 5},
                                          {3, 6}, {5, 6}, {4, 7}}));
    // The blast layer still plays "out": the effect stays until it ends.
    frames(9);
    // Seventeen frames have run. "out" began at frame 6 and lasts 12 frames, so the effect is
    // still alive here and gone two frames later.
    EXPECT_EQ(EfxCandyDie::_count, before + 1);
    frames(2);
    EXPECT_EQ(EfxCandyDie::_count, before);
    EXPECT_EQ(candy(4, 2)->getCurPos(), engine::Vec2(0, 0));
}

TEST_F(EfxCandyBombTest, BlastPlatesTiledCellsAndNudgesTheRingOutside) {
    startBoard();
    bomb()->start(engine::Vec2(4, 5), CANDY_COLOR_3);
    frames(1);  // empty layouts: "in" lasts 0 s
    // One plate for each cell within distance 2: 1 + 4 + 8 = 13, counting the origin and the empty
    // locked cell.
    EXPECT_EQ(game->getLyEfxDownOne()->getChildrenCount(), 13u);
    // Positive y points up while row numbers grow downwards, so (4, 2), three rows above the bomb,
    // moves by +20, and (7, 6), one row below it, moves by -6.
    EXPECT_EQ(candy(4, 2)->getCurPos(), engine::Vec2(0, 20));
    EXPECT_EQ(candy(7, 6)->getCurPos(), engine::Vec2(14, -6));
    EXPECT_EQ(candy(6, 7)->getCurPos(), engine::Vec2(20, -20));
    EXPECT_EQ(candy(6, 6)->getCurPos(), engine::Vec2(20, -20));
    EXPECT_EQ(candy(5, 6)->getCurPos(), engine::Vec2(0, 0));  // inside the diamond: hit, not nudged
}

TEST_F(EfxCandyBombTest, CornerBombStaysOnTheBoard) {
    startBoard();
    bomb()->start(engine::Vec2(0, 0), CANDY_COLOR_1);
    frames(1);
    // The board cuts the diamond down to the corner itself, two cells at distance 1 and three at
    // distance 2.
    EXPECT_EQ(game->getLyEfxDownOne()->getChildrenCount(), 6u);
    frames(2);
    EXPECT_EQ(hitCells(), (std::set<Cell>{{1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}}));
}

TEST_F(EfxCandyBombTest, BombOnAnXFlyerGoesOffAtOnce) {
    putLayout("Candy_Die_5_2.ccbi", {{"in", 0.5f}, {"out", 0.2f}});
    startBoard();
    const int32_t before = EfxCandyDie::_count;
    bomb(true)->start(engine::Vec2(4, 5), CANDY_COLOR_2);
    // No frame has run yet, so the sound, the shake and "out" all come from start() itself, and
    // the 0.5 s "in" is skipped.
    EXPECT_EQ(played(), std::vector<std::string>{"sound_die_candy_5.mp3"});
    EXPECT_EQ(game->getShakeLog(), std::vector<SHAKE_TYPE>{SHAKE_TYPE_CANDY5});
    EXPECT_TRUE(timelinesOf("Candy_Die_5_2.ccbi") == std::vector<std::string>{"out"});
    frames(1);
    EXPECT_EQ(hitCells().size(), 3u);
    frames(11);  // "out" alone: 0.2 s
    EXPECT_EQ(EfxCandyDie::_count, before);
}

TEST_F(EfxCandyBombTest, RainbowBombSendsNoShockWaveAndQuietMoveNudgesNothing) {
    startBoard();
    EfxCandyBomb* e = bomb(false, true);
    e->setIgnorePlayMoveAction();
    e->start(engine::Vec2(4, 5), CANDY_COLOR_1);
    frames(1);
    EXPECT_EQ(game->getLyEfxDownOne()->getChildrenCount(), 13u);
    frames(2);
    // An ordinary bomb leaves one effect in the capture node, as the first test shows. Here there
    // is none, while the plates and the 11 hits stay the same.
    EXPECT_TRUE(capture_->getEffects().empty());
    EXPECT_EQ(candy(4, 2)->getCurPos(), engine::Vec2(0, 0));
    EXPECT_EQ(hitCells().size(), 11u);
}

}  // namespace
