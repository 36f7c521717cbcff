#include "Match3-Class/Grid/CtlGrid.h"

#include <gtest/gtest.h>

#include "Classes/Match3-Class/BoardFixture.h"

namespace game_test {
namespace {

class CtlGridTest : public BoardFixture {};

// An empty cell answers by its state's mask: a cell that is reserved, waiting or busy lets the
// cell below wait for the piece that will pass (straight down, yes; give a piece now, no), while
// an empty cell at rest (state 0) offers nothing, so the cell below may take a diagonal piece.
TEST_F(CtlGridTest, AnEmptyCellAnswersByItsState) {
    build({". 1"});
    struct Case {
        GRID_STATE state;
        bool verDrop, slopeDrop, fill;
    };
    const Case cases[] = {{GRID_STATE_EMPTY, false, false, true},  {GRID_STATE_STAND, true, true, false},
                          {GRID_STATE_LENT, true, false, false},   {GRID_STATE_WAIT, true, false, true},
                          {GRID_STATE_BUSY, true, false, false},   {GRID_STATE_DROP_THROUGH, true, true, false}};
    CtlGrid* empty = grid(0, 0);
    for (const Case& c : cases) {
        empty->setState(c.state);
        EXPECT_EQ(empty->canVerDrop(), c.verDrop) << "state " << c.state;
        EXPECT_EQ(empty->canSlopeDrop(), c.slopeDrop) << "state " << c.state;
        EXPECT_FALSE(empty->canDrop()) << "state " << c.state;
        EXPECT_EQ(empty->needCheckFill(), c.fill) << "state " << c.state;
        EXPECT_FALSE(empty->canTouchMove()) << "state " << c.state;
    }

    CtlGrid* full = grid(1, 0);
    EXPECT_TRUE(full->canDrop());
    EXPECT_TRUE(full->canTouchMove());
    EXPECT_TRUE(full->canMerge());
    EXPECT_FALSE(full->needCheckFill());
}

TEST_F(CtlGridTest, ThePieceDecidesWhatTheCellCanGive) {
    // Kind 9 neither moves nor falls; kind 10 slides only in name (it cannot fall); kind 11 falls
    // but never sideways.
    build({"k9 k10 k11 1"});
    struct Case {
        int x;
        bool verDrop, drop, slopeDrop, touch, merge;
    };
    const Case cases[] = {{0, false, false, false, false, false},
                          {1, false, false, false, false, false},
                          {2, true, true, false, true, false},
                          {3, true, true, true, true, true}};
    for (const Case& c : cases) {
        CtlGrid* cell = grid(c.x, 0);
        EXPECT_EQ(cell->canVerDrop(), c.verDrop) << c.x;
        EXPECT_EQ(cell->canDrop(), c.drop) << c.x;
        EXPECT_EQ(cell->canSlopeDrop(), c.slopeDrop) << c.x;
        EXPECT_EQ(cell->canTouchMove(), c.touch) << c.x;
        EXPECT_EQ(cell->canMerge(), c.merge) << c.x;
    }
}

TEST_F(CtlGridTest, ALockShieldsItsCellButTakesHitsEvenWhenEmpty) {
    build({".L 1L 1"});
    CtlGrid* emptyLocked = grid(0, 0);
    EXPECT_TRUE(emptyLocked->isTileLock());
    EXPECT_TRUE(emptyLocked->canBeat());
    EXPECT_TRUE(emptyLocked->canFakeBeat());
    EXPECT_FALSE(emptyLocked->canVerDrop());
    EXPECT_FALSE(emptyLocked->needCheckFill());

    CtlGrid* lockedPiece = grid(1, 0);
    EXPECT_TRUE(lockedPiece->canBeat());
    EXPECT_FALSE(lockedPiece->canDrop());
    EXPECT_FALSE(lockedPiece->canTouchMove());
    EXPECT_TRUE(lockedPiece->canMerge());  // a locked candy still matches

    // Without the lock an empty cell cannot be hit: its mask lacks the bits.
    clearCell(pos(2, 0));
    EXPECT_FALSE(grid(2, 0)->canBeat());
    EXPECT_FALSE(grid(2, 0)->canFakeBeat());
}

TEST_F(CtlGridTest, ACellWhoseLockBreaksIsOpenAgain) {
    build({"1L"});
    CtlGrid* cell = grid(0, 0);
    ASSERT_TRUE(cell->isTileLock());
    ASSERT_TRUE(map()->beat(pos(0, 0), false));
    ASSERT_FALSE(cell->getTile()->isLock());
    frames(60);  // the break runs out and the cell rests again
    ASSERT_EQ(cell->getState(), GRID_STATE_STAND);
    EXPECT_FALSE(cell->isTileLock());
    EXPECT_FALSE(cell->swapFacts().locked);
    EXPECT_TRUE(cell->canDrop());
    EXPECT_TRUE(cell->canTouchMove());
}

TEST_F(CtlGridTest, APuzzleCellRefusesHitsInEveryState) {
    build({"1P .P"});
    for (int state = 0; state <= 12; ++state) {
        for (int x : {0, 1}) {
            grid(x, 0)->setState(static_cast<GRID_STATE>(state));
            EXPECT_FALSE(grid(x, 0)->canBeat()) << "state " << state;
            EXPECT_FALSE(grid(x, 0)->canFakeBeat()) << "state " << state;
        }
    }
    grid(0, 0)->setState(GRID_STATE_STAND);
    EXPECT_FALSE(grid(0, 0)->canMerge());  // the puzzle keeps its cell out of matches
}

TEST_F(CtlGridTest, AFakeTileBlocksEverythingButHits) {
    build({"1F"});
    CtlGrid* cell = grid(0, 0);
    EXPECT_FALSE(cell->canVerDrop());
    EXPECT_FALSE(cell->canDrop());
    EXPECT_FALSE(cell->canTouchMove());
    EXPECT_FALSE(cell->canMerge());
    EXPECT_FALSE(cell->needJumpMove());
    EXPECT_TRUE(cell->canBeat());
}

// The three answers the move search reads in one call are the predicates' own, for every kind of
// cell in every state.
TEST_F(CtlGridTest, TheSwapFactsAreThePredicatesAnswers) {
    build({"k9 k10 k11 1 .L 1L 1P 1F ."});
    for (int state = 0; state <= 12; ++state) {
        for (int x = 0; x < 9; ++x) {
            CtlGrid* cell = grid(x, 0);
            cell->setState(static_cast<GRID_STATE>(state));
            const CtlGrid::SwapFacts facts = cell->swapFacts();
            EXPECT_EQ(facts.merges, cell->canMerge()) << "cell " << x << " state " << state;
            EXPECT_EQ(facts.locked, cell->isTileLock()) << "cell " << x << " state " << state;
            EXPECT_EQ(facts.touchable, cell->canTouchMove()) << "cell " << x << " state " << state;
        }
    }
}

TEST_F(CtlGridTest, AStateAboveTwelveKeepsTheOldMask) {
    build({"1"});
    CtlGrid* cell = grid(0, 0);
    cell->setState(GRID_STATE_JUMP);
    cell->setState(static_cast<GRID_STATE>(13));
    EXPECT_EQ(cell->getState(), 13);
    EXPECT_EQ(cell->getMask(), 0x33Bu);
    EXPECT_TRUE(cell->needJumpMove());
}

TEST_F(CtlGridTest, LeavingTheBounceStateResetsTheBounce) {
    build({"1"});
    CtlGrid* cell = grid(0, 0);
    GameCandy* piece = candy(0, 0);
    const engine::Vec2 centre = map()->getGridPosition(pos(0, 0));
    for (GRID_STATE next : {GRID_STATE_STAND, GRID_STATE_BUSY, GRID_STATE_JUMP}) {
        cell->setState(GRID_STATE_JUMP);
        piece->addJumpCount();
        piece->addJumpCount();
        piece->setPosition(centre + engine::Vec2(0, 7));
        piece->setScale(1.2f);
        cell->setState(next);
        EXPECT_EQ(piece->getJumpCount(), 0) << "to state " << next;
        EXPECT_EQ(piece->getPosition(), centre) << "to state " << next;
        EXPECT_FLOAT_EQ(piece->getScale(), 1.0f) << "to state " << next;
    }
}

TEST_F(CtlGridTest, ACellJoinsTheMatchTestOnlyWhenItsStateChanges) {
    build({"1 ."});
    map()->checkMerge();  // empties the queue
    grid(0, 0)->setState(GRID_STATE_EXCHANGED);
    grid(0, 0)->setState(GRID_STATE_EXCHANGED);
    grid(1, 0)->setState(GRID_STATE_STAND);  // an empty cell cannot match
    ASSERT_EQ(map()->getMergeQueue().size(), 1u);
    EXPECT_EQ(*map()->getMergeQueue().begin(), grid(0, 0));
    map()->checkMerge();
    grid(0, 0)->setState(GRID_STATE_EXCHANGED);
    EXPECT_TRUE(map()->getMergeQueue().empty());
}

TEST_F(CtlGridTest, TheHorseAsksWhetherItMayTradePlaces) {
    build({"1 k9 . 1L k23"});
    for (int state = 0; state <= 12; ++state) {
        grid(0, 0)->setState(static_cast<GRID_STATE>(state));
        const bool passable = state == 0 || state == 1 || state == 12;
        EXPECT_EQ(grid(0, 0)->canHorseExchange(), passable ? 0 : 1) << "state " << state;
    }
    EXPECT_EQ(grid(1, 0)->canHorseExchange(), 2);  // an immovable piece
    EXPECT_EQ(grid(2, 0)->canHorseExchange(), 0);  // empty
    EXPECT_EQ(grid(3, 0)->canHorseExchange(), 2);  // locked
    EXPECT_EQ(grid(4, 0)->canHorseExchange(), 0);  // the horse itself
}

TEST_F(CtlGridTest, ALockKeepsItsPieceFromHittingTheNeighbours) {
    build({"1L 1"});
    grid(0, 0)->setNeedBeatNaber();
    grid(1, 0)->setNeedBeatNaber();
    EXPECT_FALSE(candy(0, 0)->isNeedBeatNaber());
    EXPECT_TRUE(candy(1, 0)->isNeedBeatNaber());
}

}  // namespace
}  // namespace game_test
