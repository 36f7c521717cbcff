/*
 * Checks curtains that cover a column of cells and roll up by one cell per hit. A top cell and the
 * curtain cells directly below it form one group. A hit on any cell of the group goes to its top,
 * which shortens the curtain from the lowest cell upwards. Uncovering happens at once, while the
 * unlocking of the cell and the removal of the node follow after a delay. The tests therefore look
 * right after beat() and again after stepping frames, at 60 frames a second.
 */
#include "Match3-Class/Controller/CtlTileObjCurtain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/Tile/TileBoardFixture.h"
#include "Match3-Class/Tile/TileObjCurtain.h"

namespace game_test {
namespace {

constexpr int32_t kCurtain = 0x2000;
// The extra bits mark the cell where a curtain starts. Cells with the plain flag below it extend
// that curtain.
const int32_t kTop = kCurtain | tileBits(1, 25);

class CtlTileObjCurtainTest : public TileBoardFixture {
protected:
    static CtlTileObjCurtain* curtains() { return CtlTileObjCurtain::getInstance(); }
    // Gives the curtain that is still in the tile's hit stack, so null also means that it has been
    // detached although its node may still be on screen.
    static TileObjCurtain* curtainAt(int x, int y) {
        GameTile* tile = map()->getTile(pos(x, y));
        return tile != nullptr ? static_cast<TileObjCurtain*>(tile->getObjCurtain()) : nullptr;
    }
    // Expects a cell that exists on the board, since the tile is used without a null check.
    static bool locked(int x, int y) { return map()->getTile(pos(x, y))->isLock(); }
};

TEST_F(CtlTileObjCurtainTest, ACurtainOfThreeRollsUpACellPerHit) {
    const std::vector<std::string> rows{"1 2 3 4 1", "2 3 4 1 2", "3 4 1 2 3", "4 1 2 3 4", "1 2 3 4 1"};
    buildWith(rows, {{{4, 2}, kTop}, {{4, 3}, kCurtain}, {{4, 4}, kCurtain}});
    ASSERT_EQ(curtains()->getCurtains().size(), 1u);
    // Keeps the top alive after it has left its tile and its parent, because the last checks still
    // read from it.
    engine::RefPtr<TileObjCurtain> top(curtainAt(4, 2));
    EXPECT_EQ(top->getCurtainLen(), 3);
    for (int y = 2; y <= 4; ++y) {
        EXPECT_FALSE(candy(4, y)->isVisible());
        EXPECT_TRUE(locked(4, y));
    }

    // Hit 1 on the middle cell: the lowest cell is uncovered, the top steps from 3 to 2.
    ASSERT_TRUE(map()->beat(pos(4, 3), false));
    EXPECT_EQ(top->getCurtainLen(), 2);
    EXPECT_TRUE(candy(4, 4)->isVisible());
    EXPECT_TRUE(candy(4, 2)->isVisible());  // the top's piece shows from the first hit
    EXPECT_FALSE(candy(4, 3)->isVisible());
    EXPECT_NE(curtainAt(4, 3), nullptr);
    EXPECT_TRUE(locked(4, 4));
    // 28 frames are about 0.47 s and 32 frames about 0.53 s, so this brackets the unlock at half a
    // second.
    frames(28);
    EXPECT_TRUE(locked(4, 4));
    frames(4);
    EXPECT_FALSE(locked(4, 4));
    EXPECT_EQ(map()->getState(pos(4, 4)), GRID_STATE_STAND);
    EXPECT_EQ(map()->getState(pos(4, 2)), GRID_STATE_STAND);

    // Hit 2 on the top uncovers (4, 3).
    ASSERT_TRUE(map()->beat(pos(4, 2), false));
    EXPECT_EQ(top->getCurtainLen(), 1);
    EXPECT_TRUE(candy(4, 3)->isVisible());
    frames(32);
    EXPECT_FALSE(locked(4, 3));
    // The curtain still has length 1 and covers the top cell, so this cell stays locked although
    // its piece has been visible since the first hit.
    EXPECT_TRUE(locked(4, 2));

    // Hit 3: the top unlocks 0.5 s later and leaves 0.8 s after that.
    ASSERT_TRUE(map()->beat(pos(4, 2), false));
    EXPECT_EQ(top->getCurtainLen(), 0);
    EXPECT_EQ(curtainAt(4, 2), nullptr);  // out of its tile's hit stack
    EXPECT_TRUE(locked(4, 2));
    frames(32);
    EXPECT_FALSE(locked(4, 2));
    EXPECT_NE(top->getParent(), nullptr);
    // 32 + 44 = 76 frames are about 1.27 s and 80 frames about 1.33 s, on either side of the 1.3 s
    // at which the node leaves.
    frames(44);
    EXPECT_NE(top->getParent(), nullptr);
    frames(4);
    EXPECT_EQ(top->getParent(), nullptr);

    // The resting animation of length 3 comes first, then one rolling animation for each of the
    // three hits.
    EXPECT_EQ(skeletonPlays("s_candy_14"), (std::vector<std::string>{"3", "3-2", "2-1", "1-0"}));
}

TEST_F(CtlTileObjCurtainTest, AFirstHitOnTheLowestCellUncoversThatCellOnly) {
    const std::vector<std::string> rows{"1 2 3 4 1", "2 3 4 1 2", "3 4 1 2 3", "4 1 2 3 4", "1 2 3 4 1"};
    buildWith(rows, {{{4, 2}, kTop}, {{4, 3}, kCurtain}, {{4, 4}, kCurtain}});
    engine::RefPtr<TileObjCurtain> top(curtainAt(4, 2));

    // The hit goes to the top, which detaches and hits the very cell that was hit.
    ASSERT_TRUE(map()->beat(pos(4, 4), false));
    EXPECT_EQ(top->getCurtainLen(), 2);
    EXPECT_TRUE(candy(4, 4)->isVisible());
    EXPECT_FALSE(candy(4, 3)->isVisible());
    EXPECT_EQ(curtainAt(4, 4), nullptr) << "the lowest cell left its tile's hit stack";
    EXPECT_NE(curtainAt(4, 3), nullptr);
    // The group gives up the uncovered cell too, so the next hit finds (4, 3) as the lowest one.
    EXPECT_EQ(curtains()->getCurtains()[0].size(), 2u);
    EXPECT_EQ(skeletonPlays("s_candy_14"), (std::vector<std::string>{"3", "3-2"}));
    frames(32);
    EXPECT_FALSE(locked(4, 4));
    EXPECT_TRUE(locked(4, 3));
}

TEST_F(CtlTileObjCurtainTest, ATopAloneLeavesOnItsFirstHit) {
    buildWith({"1 2", "2 1"}, {{{1, 0}, kTop}});
    engine::RefPtr<TileObjCurtain> top(curtainAt(1, 0));
    EXPECT_EQ(top->getCurtainLen(), 1);
    map()->beat(pos(1, 0), false);
    EXPECT_EQ(curtainAt(1, 0), nullptr);
    EXPECT_TRUE(candy(1, 0)->isVisible());
    frames(32);
    EXPECT_FALSE(locked(1, 0));
    // 32 + 50 = 82 frames, about 1.37 s, are past the removal at 1.3 s.
    frames(50);
    EXPECT_EQ(top->getParent(), nullptr);
}

TEST_F(CtlTileObjCurtainTest, StackedTopsFormSeparateCurtainsAndCellsBelowAGapBelongToNone) {
    // Column 2 holds two tops directly under each other, and column 0 has a gap at (0, 2) between
    // its top and its lower cell.
    buildWith({". . .", ". . .", ". . .", ". . .", ". . .", ". . ."},
              {{{2, 1}, kTop}, {{2, 2}, kTop}, {{2, 3}, kCurtain}, {{0, 1}, kTop}, {{0, 3}, kCurtain}});
    const auto& list = curtains()->getCurtains();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].size(), 1u);  // (0, 1): (0, 2) is no curtain cell
    EXPECT_EQ(list[1].size(), 1u);  // (2, 1) ends at the next top
    EXPECT_EQ(list[2].size(), 2u);  // (2, 2) and (2, 3)
    EXPECT_EQ(curtainAt(2, 1)->getCurtainLen(), 1);
    EXPECT_EQ(curtainAt(2, 2)->getCurtainLen(), 2);
    EXPECT_EQ(curtainAt(2, 3)->getGroupNum(), 2);
    // The cell below the gap still has a curtain object, but no group and therefore no top. Its
    // group number is -1.
    EXPECT_EQ(curtainAt(0, 3)->getGroupNum(), -1);
    EXPECT_EQ(curtains()->getTopCurtain(1), curtainAt(2, 1));
    // An index past the last group gives null.
    EXPECT_EQ(curtains()->getTopCurtain(7), nullptr);
}

TEST_F(CtlTileObjCurtainTest, ThreeHitsInOneFrameRollTheCurtainOnce) {
    const std::vector<std::string> rows{"1 2 3 4 1", "2 3 4 1 2", "3 4 1 2 3", "4 1 2 3 4", "1 2 3 4 1"};
    buildWith(rows, {{{4, 2}, kTop}, {{4, 3}, kCurtain}, {{4, 4}, kCurtain}});
    engine::RefPtr<TileObjCurtain> top(curtainAt(4, 2));
    // No frame is stepped between the three beats, as when one blast reaches all cells. The first
    // beat rolls the curtain, the other two have no effect.
    for (int y = 2; y <= 4; ++y) map()->beat(pos(4, y), false);
    EXPECT_EQ(top->getCurtainLen(), 2);
    EXPECT_FALSE(candy(4, 3)->isVisible());
    // After 40 frames, about 0.67 s, the length is still 2, so the extra hits were dropped and not
    // saved up for later.
    frames(40);
    EXPECT_EQ(top->getCurtainLen(), 2);
    EXPECT_TRUE(locked(4, 3));
    EXPECT_FALSE(locked(4, 4));
}

}  // namespace
}  // namespace game_test
