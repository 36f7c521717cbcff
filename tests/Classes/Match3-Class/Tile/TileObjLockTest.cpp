// A broken lock counts for a lock goal.
#include "Match3-Class/Tile/TileObjLock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/ColEfx/ColEfx.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Tile/GameTile.h"

namespace {

using game_test::BoardViewFixture;

// The tests share one full board whose two alternating rows never put three equal digits side by
// side or above one another, with locks on x 0 to 2 of row 4. The lock bits and a test's goals are
// set before start().
class TileObjLockTest : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
        // ORing keeps the bits setBoard put in these words; a plain assignment would drop them.
        for (int x = 0; x < 3; ++x) tileAt(x, 4) |= kTileLock;
    }
    static std::vector<int32_t> left() { return CtlWinCondition::getInstance()->getConditionNumArray(); }
};

TEST_F(TileObjLockTest, EachBrokenLockFliesToItsGoalAndTheThirdWinsTheLevel) {
    goals = {{16, 3}};
    start();
    for (int x = 0; x < 3; ++x) {
        EXPECT_FALSE(CtlWinCondition::getInstance()->isGameWin());
        map()->getTile(engine::Vec2(x, 4))->beat();
        // With x = 0, 1, 2 the count left runs 2, 1, 0, and the win holds only after the last.
        EXPECT_EQ(left(), std::vector<int32_t>{2 - x});
        EXPECT_EQ(ColEfx::getEfxCount(), x + 1);
    }
    EXPECT_TRUE(CtlWinCondition::getInstance()->isGameWin());
    // Ninety frames let the three flights end; the goal was already counted at the beat, not on
    // landing.
    frames(90);
    EXPECT_EQ(ColEfx::getEfxCount(), 0);
}

TEST_F(TileObjLockTest, ALevelWithoutALockGoalCountsNothingForLocks) {
    goals = {{1, 5}};
    start();
    map()->getTile(engine::Vec2(0, 4))->beat();
    EXPECT_EQ(left(), std::vector<int32_t>{5});
    EXPECT_EQ(ColEfx::getEfxCount(), 0);
}

TEST_F(TileObjLockTest, TheCellWaitsForTheBreakAnimationThenTheLockLeaves) {
    // The 0.5 s animation takes 30 frames of 1/60 s: after 29 the cell must still be busy, after
    // 31 at rest.
    putResource("s_tile_map_lock.skel", R"({"format": "skeleton", "version": 1, "animations": [
        {"name": "jingzhi", "duration": 1.0}, {"name": "sui", "duration": 0.5}, {"name": "dianji", "duration": 0.2}]})");
    putResource("s_tile_map_lock.atlas", R"({"format": "atlas", "version": 1, "pages": [{"file": "s.png", "size": [8, 8]}]})");
    putSounds({"sound_die_tile_lock_2.mp3"});
    start();
    GameTile* tile = map()->getTile(engine::Vec2(1, 4));
    ASSERT_EQ(tile->getTileObjs().size(), 1u);
    // Holds a reference, so the lock can still be asked for its parent after the tile has let it
    // go.
    const engine::RefPtr<TileObj> lock = tile->getTileObjs().front();
    ASSERT_NE(lock->getParent(), nullptr);
    tile->beat();
    EXPECT_EQ(played(), std::vector<std::string>{"sound_die_tile_lock_2.mp3"});
    EXPECT_FALSE(tile->isLock());  // the count drops at once
    frames(29);
    EXPECT_EQ(state(1, 4), GRID_STATE_BUSY);
    EXPECT_NE(lock->getParent(), nullptr);
    frames(2);
    EXPECT_EQ(state(1, 4), GRID_STATE_STAND);
    EXPECT_EQ(lock->getParent(), nullptr);
}

}  // namespace
