// The penguin box: the first hit opens it, its penguin jumps onto a plain candy, and when the last
// closed box has opened every box breaks.
#include "Match3-Class/Candy/GameCandy9.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Candy/GameCandyFilbert.h"
#include "Match3-Class/Controller/CtlCandy9.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

using game_test::BoardViewFixture;

constexpr int kBox = 9;
constexpr int kPenguin = 11;
constexpr int kHoldsPenguin = 0x1;
// The two bits can be combined: 0x1 | 0x2 is a box that starts open with a penguin inside.
constexpr int kStartsOpen = 0x2;
// Frames from a hit to the penguin's jump (0.25 s), and enough for any jump across the board.
constexpr int kToJump = 16;
constexpr int kJumpFrames = 60;

class GameCandy9Test : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        // The play records are static and outlive a test, so without this breaks() would also
        // count boxes broken by earlier tests.
        engine::SkeletonAnimation::clearPlayRecords();
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
        goals = {{8, 5}};
    }
    void box(int x, int y, int data) { candyAt(x, y) = encodeCandyWord(kBox, 0, data); }
    // Counts skeletons, not boxes: a breaking box plays on two of them and adds 2. Both string
    // tests accept a match only at position 0, so they check prefixes.
    static int breaks() {
        int n = 0;
        for (const auto& record : engine::SkeletonAnimation::playRecords()) {
            n += record.skeletonFile.find("s_candy_9_") == 0 && record.animation.rfind("kai_sui", 0) == 0;
        }
        return n;
    }
    // The cells that hold a penguin.
    static std::vector<engine::Vec2> penguinCells() {
        // Filled row by row from the top, so the order of the result is fixed and can be compared
        // with a whole list.
        std::vector<engine::Vec2> cells;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (GameCandy* piece = candy(x, y); piece && piece->getType() == kPenguin) cells.emplace_back(x, y);
            }
        }
        return cells;
    }
};

TEST_F(GameCandy9Test, TheLastClosedBoxBreaksEveryBoxOnceItsPenguinHasLanded) {
    box(2, 5, kStartsOpen);
    box(6, 5, kHoldsPenguin);
    start();
    // Only (6,5) starts closed, so opening that one box is enough to break both.
    ASSERT_EQ(CtlCandy9::getInstance()->getClosedCount(), 1);
    EXPECT_EQ(CtlCandyFilbert::getInstance()->getOnBoardCount(), 1);  // the held penguin is counted
    EXPECT_TRUE(penguinCells().empty());                               // but stands in no cell

    map()->beat(engine::Vec2(6, 5), false);
    EXPECT_TRUE(static_cast<GameCandy9*>(candy(6, 5))->isOpen());
    EXPECT_EQ(state(6, 5), GRID_STATE_BUSY);
    frames(kToJump);
    // The opened box goes back to standing as the penguin leaves, although the box stays on the
    // board until the landing.
    EXPECT_EQ(state(6, 5), GRID_STATE_STAND);
    EXPECT_EQ(breaks(), 0);  // the penguin is still in the air
    frames(kJumpFrames);
    // Asserted, because the next line reads element 0.
    ASSERT_EQ(penguinCells().size(), 1u);
    EXPECT_EQ(state(penguinCells()[0].x, penguinCells()[0].y), GRID_STATE_STAND);
    // The box at (2,5) was never hit, yet it breaks along with the one that was.
    EXPECT_EQ(breaks(), 4);  // both skeletons of both boxes
    // Breaking takes a further quarter of a second, and only then are the pieces gone and the
    // cells empty.
    frames(kToJump);
    EXPECT_EQ(candy(2, 5), nullptr);
    EXPECT_EQ(candy(6, 5), nullptr);
    EXPECT_EQ(state(2, 5), GRID_STATE_EMPTY);
    EXPECT_EQ(state(6, 5), GRID_STATE_EMPTY);
}

TEST_F(GameCandy9Test, AnEmptyBoxBreaksAQuarterSecondAfterItOpens) {
    box(4, 4, 0);
    start();
    map()->beat(engine::Vec2(4, 4), false);
    // 14 frames are just short of the quarter second and 16 just past it. With no penguin to wait
    // for, the break follows the opening directly.
    frames(kToJump - 2);
    EXPECT_EQ(breaks(), 0);
    frames(2);
    EXPECT_EQ(breaks(), 2);
}

TEST_F(GameCandy9Test, BoxesThatAllStartOpenNeverBreakAndHitsOnlyResetTheirCell) {
    // The break is set off by the last closed box opening. With none closed at the start, that
    // moment never comes.
    box(2, 5, kStartsOpen);
    box(6, 5, kStartsOpen | kHoldsPenguin);
    start();
    EXPECT_EQ(CtlCandy9::getInstance()->getClosedCount(), 0);
    for (int i = 0; i < 3; ++i) {
        map()->beat(engine::Vec2(2, 5), false);
        // Checked before any frame runs, so the hit itself has to put the cell back to standing.
        EXPECT_EQ(state(2, 5), GRID_STATE_STAND);
        frames(30);
    }
    EXPECT_EQ(breaks(), 0);
    EXPECT_NE(candy(2, 5), nullptr);
    EXPECT_TRUE(penguinCells().empty());
}

TEST_F(GameCandy9Test, ThePenguinPrefersPlainCandiesAtOrAboveItsBoxOverNearerOnesBelow) {
    // The only plain candy at or above the box's row is in (0,0), four columns and five rows away,
    // while (4,6), directly below the box, holds one too.
    setBoard({"1########", "#########", "#########", "#########", "#########",
              "#########", "123412341", "341234123", "123412341", "341234123"});
    box(4, 5, kHoldsPenguin);
    start();
    map()->beat(engine::Vec2(4, 5), false);
    frames(kToJump);
    // The target is already chosen and marked busy when the jump starts.
    EXPECT_EQ(state(0, 0), GRID_STATE_BUSY);  // its target, held while it jumps
    frames(kJumpFrames);
    EXPECT_EQ(penguinCells(), std::vector<engine::Vec2>{engine::Vec2(0, 0)});
}

TEST_F(GameCandy9Test, WithNowhereToLandThePenguinLeavesAndTheGoalCanStillBeMet) {
    setBoard({"#########", "#########", "#########", "#########", "#########",
              "#########", "#########", "#########", "#########", "#########"});
    box(4, 5, kHoldsPenguin);
    goals = {{8, 1}};
    start();
    CtlCandyFilbert* penguins = CtlCandyFilbert::getInstance();
    // The goal asks for one penguin and the one inside the box already counts towards it, so 1 - 1
    // = 0. When it leaves without landing, the count goes back to 1 and the controller may ask for
    // a new one.
    EXPECT_EQ(penguins->getRemaining(), 0);
    // Held, because the penguin is taken out of the scene and its parent is read after that.
    engine::RefPtr<GameCandyFilbert> penguin(static_cast<GameCandy9*>(candy(4, 5))->getPenguin());

    map()->beat(engine::Vec2(4, 5), false);
    frames(kToJump);
    EXPECT_EQ(penguin->getParent(), nullptr);
    EXPECT_EQ(breaks(), 2);  // the box still counts as opened
    EXPECT_EQ(penguins->getOnBoardCount(), 0);
    EXPECT_EQ(penguins->getRemaining(), 1);
    EXPECT_TRUE(penguins->checkNeedCreateFilbert());
}

TEST_F(GameCandy9Test, TheLandingTakesWhateverIsInTheTargetCellThen) {
    setBoard({"1########", "#########", "#########", "#########", "#########",
              "#########", "#########", "#########", "#########", "#########"});
    box(4, 5, kHoldsPenguin);
    start();
    map()->beat(engine::Vec2(4, 5), false);
    frames(kToJump);
    ASSERT_EQ(state(0, 0), GRID_STATE_BUSY);
    // The noted candy leaves the cell during the jump, and another piece takes its place.
    candy(0, 0)->removeSelf();
    // The landing must look the cell up again: a pointer kept from the start of the jump would be
    // to the candy just removed.
    GameCandy* newcomer = view->createCandy(engine::Vec2(0, 0), CANDY_TYPE_NORMAL, CANDY_COLOR_NONE, 0);
    engine::RefPtr<GameCandy> heldNewcomer(newcomer);
    // Puts back the state the jump holds its target in, so that only the piece differs from an
    // ordinary landing.
    map()->setState(engine::Vec2(0, 0), GRID_STATE_BUSY);
    frames(kJumpFrames);
    EXPECT_EQ(penguinCells(), std::vector<engine::Vec2>{engine::Vec2(0, 0)});
    // The penguin replaces the newcomer, which the reference above keeps alive for this check.
    EXPECT_EQ(heldNewcomer->getParent(), nullptr);
}

}  // namespace
