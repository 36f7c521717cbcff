#include "Match3-Class/Grid/CtlGridMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "Classes/Match3-Class/BoardFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"

namespace game_test {
namespace {

class CtlGridMapTest : public BoardFixture {
protected:
    // Frames until the cell comes to rest, at most `limit`.
    int framesUntilAtRest(int x, int y, int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (grid(x, y)->getState() == GRID_STATE_STAND) return n;
        }
        return -1;
    }
};

TEST_F(CtlGridMapTest, PositionQueriesOutsideTheBoardAnswerNothing) {
    build({"1 #"});
    for (engine::Vec2 outside : {pos(-1, 0), pos(9, 0), pos(0, 10), pos(0, -1), pos(1, 0)}) {
        EXPECT_EQ(map()->getCtlGrid(outside), nullptr);
        EXPECT_EQ(map()->getCandy(outside), nullptr);
        EXPECT_EQ(map()->getTile(outside), nullptr);
        EXPECT_EQ(map()->getState(outside), GRID_STATE_EMPTY);
        EXPECT_FALSE(map()->beat(outside, false));
        EXPECT_FALSE(map()->fakeBeat(outside));
        map()->setState(outside, GRID_STATE_BUSY);  // ignored
        map()->setCandy(outside, candy(0, 0));       // ignored
    }
    EXPECT_EQ(grid(0, 0)->getCandy()->getLogicPos(), pos(0, 0));
    EXPECT_FALSE(map()->isContainAttr(pos(9, 0), 0x1));
    EXPECT_TRUE(map()->isContainAttr(pos(0, 0), 0x1));
}

TEST_F(CtlGridMapTest, CellsSitNinetyUnitsApartFromTheTopRowDown) {
    build({"1 1 1 1 1 1 1 1 1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    EXPECT_EQ(map()->getGridPosition(pos(0, 0)), engine::Vec2(45, 855));
    EXPECT_EQ(map()->getGridPosition(pos(8, 9)), engine::Vec2(765, 45));
    EXPECT_EQ(candy(0, 9)->getPosition(), engine::Vec2(45, 45));
}

TEST_F(CtlGridMapTest, AFakeHitNeedsAPieceThatMayTakeIt) {
    build({"1 . k9"});
    EXPECT_TRUE(map()->fakeBeat(pos(0, 0)));
    EXPECT_EQ(grid(0, 0)->getState(), GRID_STATE_FAKE_BEAT);
    EXPECT_FALSE(map()->fakeBeat(pos(0, 0)));  // state 11 takes no second one
    EXPECT_FALSE(map()->fakeBeat(pos(1, 0)));
}

// --- Filling ------------------------------------------------------------------------------------

TEST_F(CtlGridMapTest, ACellBelowAReservedCellWaitsInsteadOfSliding) {
    build({"# 1", ". 1", ". #"});
    // The piece above (0, 2) has just fallen out of (0, 1): the cell is reserved.
    clearCell(pos(0, 1));
    grid(0, 1)->setState(GRID_STATE_LENT);
    map()->checkNeedFill(pos(0, 2));
    EXPECT_EQ(grid(0, 2)->getState(), GRID_STATE_WAIT);
    EXPECT_NE(candy(1, 1), nullptr);

    // Once the reserved cell is free again and has nothing to pass on, the diagonal piece comes.
    grid(0, 1)->setState(GRID_STATE_EMPTY);
    map()->checkNeedFill(pos(0, 2));
    EXPECT_EQ(grid(0, 2)->getState(), GRID_STATE_DROP_IN);
    EXPECT_EQ(candy(1, 1), nullptr);
    EXPECT_EQ(grid(0, 2)->getLendGrid(), grid(1, 1));
    EXPECT_EQ(grid(1, 1)->getState(), GRID_STATE_LENT);
}

TEST_F(CtlGridMapTest, TheLeftDiagonalComesFirstAndTheRightGivesWayToAWaitingNeighbour) {
    build({"1 # 1", ". . ."});
    map()->checkNeedFill(pos(1, 1));
    EXPECT_EQ(grid(1, 1)->getLendGrid(), grid(0, 0));

    build({"# # 2", ". . ."});
    // (2, 1) itself wants the piece straight above it.
    map()->checkNeedFill(pos(1, 1));
    EXPECT_EQ(grid(1, 1)->getState(), GRID_STATE_WAIT);
    map()->checkNeedFill(pos(2, 1));
    EXPECT_EQ(grid(2, 1)->getLendGrid(), grid(2, 0));
}

// A fill check that finds nothing to take is not worked out again while nothing it reads has
// changed; each change to a cell it reads makes it look again at once.
TEST_F(CtlGridMapTest, ACellThatFoundNothingToTakeLooksAgainWhenACellItReadsChanges) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::function<void()> setUp;
        GRID_STATE before;  // what the checks of (1, 1) find until the change
        std::function<void()> change;
        CtlGrid* (*source)();  // where (1, 1) takes its piece from after it
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"the reserved cell above is released", {"# 1 #", "# . #"}, [] { grid(1, 0)->setState(GRID_STATE_LENT); },
         GRID_STATE_WAIT, [] { grid(1, 0)->setState(GRID_STATE_STAND); }, [] { return grid(1, 0); }},
        {"the lock above breaks", {"# 1L #", "# . #"}, nothing, GRID_STATE_EMPTY,
         [] { grid(1, 0)->getTile()->reduceLockCount(); }, [] { return grid(1, 0); }},
        {"a piece comes above", {"# . #", "# . #"}, nothing, GRID_STATE_EMPTY,
         [this] { place(pos(1, 0), CANDY_TYPE_NORMAL, CANDY_COLOR_2); }, [] { return grid(1, 0); }},
        {"the piece above is replaced by one that falls", {"# k9 #", "# . #"}, nothing, GRID_STATE_EMPTY,
         [this] { view_->createCandy(pos(1, 0), CANDY_TYPE_NORMAL, CANDY_COLOR_2, 0); }, [] { return grid(1, 0); }},
        {"the busy cell above left rests", {"1 # #", "# . #"}, [] { grid(0, 0)->setState(GRID_STATE_BUSY); },
         GRID_STATE_EMPTY, [] { grid(0, 0)->setState(GRID_STATE_STAND); }, [] { return grid(0, 0); }},
        {"the right neighbour is filled", {"# # 1", "# . ."}, nothing, GRID_STATE_WAIT,
         [this] { place(pos(2, 1), CANDY_TYPE_NORMAL, CANDY_COLOR_2); }, [] { return grid(2, 0); }},
    };
    for (const Case& c : cases) {
        build(c.rows);
        c.setUp();
        for (int n = 0; n < 3; ++n) {
            map()->checkNeedFill(pos(1, 1));
            ASSERT_EQ(grid(1, 1)->getState(), c.before) << c.name;
        }
        c.change();
        map()->checkNeedFill(pos(1, 1));
        EXPECT_EQ(grid(1, 1)->getState(), GRID_STATE_DROP_IN) << c.name;
        EXPECT_EQ(grid(1, 1)->getLendGrid(), c.source()) << c.name;
    }
}

// Every frame an empty cell finds nothing to take, it is given its state again, which restarts the
// state-pass timer: a board with such a cell never reaches the three seconds.
TEST_F(CtlGridMapTest, AnEmptyCellThatFindsNothingToTakeHoldsTheStatePassTimeAtZero) {
    build({"# 1L #", "3 . 4"});
    startUpdate();
    frames(240);
    EXPECT_EQ(stateRow(1), "1 0 1 # # # # # #");
    EXPECT_FLOAT_EQ(map()->getStatePassTime(), 0.0f);
}

// A cell on the board's left or right edge has no diagonal neighbour beyond it: a cell at the
// other edge is none.
TEST_F(CtlGridMapTest, AnEdgeCellTakesNoPieceFromTheOtherEdge) {
    struct Case {
        std::vector<std::string> rows;
        int emptyX, emptyY, pieceX, pieceY;
    };
    const Case cases[] = {
        {{"# # # # # # # # 1", "# # # # # # # # #", ". # # # # # # # #"}, 0, 2, 8, 0},  // left edge
        {{"# # # # # # # # #", "# # # # # # # # #", "1 # # # # # # # ."}, 8, 2, 0, 2},  // right edge
    };
    for (const Case& c : cases) {
        build(c.rows);
        map()->checkNeedFill(pos(c.emptyX, c.emptyY));
        EXPECT_EQ(grid(c.emptyX, c.emptyY)->getState(), GRID_STATE_EMPTY) << c.emptyX;
        EXPECT_EQ(grid(c.emptyX, c.emptyY)->getLendGrid(), nullptr) << c.emptyX;
        EXPECT_NE(candy(c.pieceX, c.pieceY), nullptr) << c.emptyX;
    }
}

TEST_F(CtlGridMapTest, ALentCellIsReleasedOnceThePieceIsMoreThanThirteenAndAHalfAway) {
    build({"1", ".", "."});
    startUpdate();
    frames(1);  // 8.4 units down
    EXPECT_EQ(grid(0, 0)->getState(), GRID_STATE_LENT);
    EXPECT_EQ(grid(0, 1)->getLendGrid(), grid(0, 0));
    frames(1);  // 17.3 units down
    EXPECT_EQ(grid(0, 0)->getState(), GRID_STATE_EMPTY);
    EXPECT_EQ(grid(0, 1)->getLendGrid(), nullptr);
}

// --- Falling and bouncing -------------------------------------------------------------------------

TEST_F(CtlGridMapTest, APieceFallsThroughWaitingCellsAndBouncesByTheCellsItPassed) {
    struct Case {
        int emptyBelow;   // empty cells under the piece
        int bounceFrames; // frames of the bounce list
    };
    for (const Case& c : {Case{1, 6}, Case{2, 6}, Case{3, 7}, Case{5, 9}, Case{9, 9}}) {
        std::vector<std::string> rows = {"1"};
        for (int i = 0; i < c.emptyBelow; ++i) rows.push_back(".");
        build(rows);
        startUpdate();
        GameCandy* piece = candy(0, 0);
        const int bottom = c.emptyBelow;

        int landedAt = -1;
        for (int n = 1; n < 300 && landedAt < 0; ++n) {
            frames(1);
            if (grid(0, bottom)->getState() == GRID_STATE_JUMP) landedAt = n;
            // Passing cells never stop the piece.
            for (int y = 1; y < bottom; ++y) EXPECT_NE(grid(0, y)->getState(), GRID_STATE_JUMP) << y;
        }
        ASSERT_GT(landedAt, 0) << c.emptyBelow;
        EXPECT_EQ(piece->getDropCount(), bottom - 1);
        EXPECT_EQ(piece->getPosition(), map()->getGridPosition(pos(0, bottom)));

        // One bounce frame per board update, then at rest on the cell centre.
        float highest = 0;
        for (int k = 0; k < c.bounceFrames; ++k) {
            frames(1);
            ASSERT_EQ(grid(0, bottom)->getState(), GRID_STATE_JUMP) << "bounce frame " << k;
            highest = std::max(highest, piece->getPositionY() - map()->getGridPosition(pos(0, bottom)).y);
        }
        frames(1);
        EXPECT_EQ(grid(0, bottom)->getState(), GRID_STATE_STAND) << c.emptyBelow;
        EXPECT_EQ(piece->getPosition(), map()->getGridPosition(pos(0, bottom)));
        EXPECT_EQ(piece->getDropCount(), 0);
        EXPECT_EQ(piece->getJumpCount(), 0);
        // The frame offsets grow by (frame + 1) * 10 / 9: the top of the bounce is 1.5 * 20 / 9,
        // 1.5 * 30 / 9 or 2 * 40 / 9 units.
        const float expectedHighest = c.bounceFrames == 9 ? 80.0f / 9 : c.bounceFrames == 7 ? 5.0f : 30.0f / 9;
        EXPECT_NEAR(highest, expectedHighest, 1e-3) << c.emptyBelow;
        EXPECT_EQ(candy(0, bottom), piece);
    }
}

// The frame passes resting cells by; a cell given a state that moves is checked again from the
// next frame on, wherever the change came from.
TEST_F(CtlGridMapTest, ACellTakenOutOfItsRestIsCheckedAgain) {
    build({"1", "2", "3"});
    startUpdate();
    frames(20);
    ASSERT_EQ(grid(0, 2)->getState(), GRID_STATE_STAND);
    GameCandy* middle = candy(0, 1);

    clearCell(pos(0, 2));  // as a clear would leave it, between two frames
    frames(1);
    EXPECT_EQ(grid(0, 2)->getState(), GRID_STATE_DROP_IN);
    EXPECT_EQ(grid(0, 2)->getLendGrid(), grid(0, 1));
    EXPECT_GT(framesUntilAtRest(0, 2), 0);
    EXPECT_EQ(candy(0, 2), middle);

    // A bounce set from outside runs its frames, then the cell rests again.
    grid(0, 2)->setState(GRID_STATE_JUMP);
    frames(1);
    EXPECT_EQ(middle->getJumpCount(), 1);
    EXPECT_GT(framesUntilAtRest(0, 2), 0);
}

// The fall accelerates from 490 units/s at 1780 units/s² until it reaches 1500 units/s, after
// (1500 - 490) / 1780 = 0.567 s of falling; each drop step then moves 25 units at 60 frames/s.
TEST_F(CtlGridMapTest, TheFallSpeedCapsAtFifteenHundredAfterAboutHalfASecond) {
    build({"1", "."});
    map()->checkNeedFill(pos(0, 1));
    ASSERT_EQ(grid(0, 1)->getState(), GRID_STATE_DROP_IN);
    GameCandy* piece = candy(0, 1);
    piece->setPosition(map()->getGridPosition(pos(0, 1)) + engine::Vec2(0, 5000));  // far above: never lands

    const float dt = 1.0f / 60;
    float lastStep = 0;
    int firstCappedStep = -1;
    for (int n = 0; n < 60; ++n) {
        const float y = piece->getPositionY();
        const float speed = 490.0f + 1780.0f * piece->getDropTotalTime();
        map()->checkDropPosition(pos(0, 1), dt);
        const float step = y - piece->getPositionY();
        if (speed >= 1500.0f) {
            if (firstCappedStep < 0) firstCappedStep = n;
            EXPECT_NEAR(step, 25.0f, 1e-3) << "step " << n;
        } else {
            EXPECT_GT(step, lastStep) << "step " << n;
        }
        lastStep = step;
    }
    EXPECT_EQ(firstCappedStep, 35);  // 35 / 60 s = 0.583 s is the first fall time past 0.567 s
    EXPECT_NEAR(piece->getInitSpeed(), 490.0f, 1e-3);
    EXPECT_NEAR(piece->getDropTotalTime(), 1.0f, 1e-4);
}

TEST_F(CtlGridMapTest, ASpawnPointFeedsNewPiecesFromAboveTheBoard) {
    build({".S", ".", "."});
    startUpdate();
    frames(1);
    GameCandy* spawned = candy(0, 0);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->getType(), CANDY_TYPE_NORMAL);
    EXPECT_GE(spawned->getColor(), CANDY_COLOR_1);
    EXPECT_LE(spawned->getColor(), CANDY_COLOR_4);
    // It enters from the cell above the spawn point, fading in.
    EXPECT_LT(spawned->getPositionY(), map()->getGridPosition(pos(0, -1)).y);
    EXPECT_GT(spawned->getPositionY(), map()->getGridPosition(pos(0, 0)).y);

    frames(240);
    EXPECT_EQ(states(), (std::vector<std::string>{"1 # # # # # # # #", "1 # # # # # # # #", "1 # # # # # # # #",
                                                  "# # # # # # # # #", "# # # # # # # # #", "# # # # # # # # #",
                                                  "# # # # # # # # #", "# # # # # # # # #", "# # # # # # # # #",
                                                  "# # # # # # # # #"}));
    EXPECT_EQ(candy(0, 2)->getOpacity(), 255);
}

TEST_F(CtlGridMapTest, APieceGoesThroughATeleportPortalAndShrinksOnTheWay) {
    json11::Json::object level = board_text::level({"1 # # #", "# # # #", "# # # .", "# # # ."});
    // Entrance (row 0, column 0) to exit (row 2, column 3).
    level["portals"] = json11::Json::array{json11::Json::array{json11::Json::array{0, 0}, json11::Json::array{2, 3}, "1"}};
    buildLevel(level);
    ASSERT_NE(map()->isPortalBegin(pos(0, 0)), nullptr);
    ASSERT_NE(map()->isPortalEnd(pos(3, 2)), nullptr);
    startUpdate();
    GameCandy* piece = candy(0, 0);
    const engine::Vec2 entrance = map()->getGridPosition(pos(0, 0));

    frames(1);
    ASSERT_EQ(candy(3, 2), piece);
    EXPECT_FALSE(grid(3, 2)->getDropingUp());
    EXPECT_EQ(piece->getPositionX(), entrance.x);
    EXPECT_LT(piece->getOpacity(), 255);
    EXPECT_LT(piece->getScale(), 1.0f);

    bool appearedAtExit = false;
    for (int n = 0; n < 120 && grid(3, 3)->getState() != GRID_STATE_STAND; ++n) {
        frames(1);
        if (piece->getPositionX() == map()->getGridPosition(pos(3, 2)).x) appearedAtExit = true;
        EXPECT_GE(piece->getOpacity(), 20);
        EXPECT_GE(piece->getScale(), 0.2f - 1e-6f);
    }
    EXPECT_TRUE(appearedAtExit);
    // It goes on falling below the exit and lands there whole.
    EXPECT_EQ(candy(3, 3), piece);
    EXPECT_EQ(grid(3, 3)->getState(), GRID_STATE_STAND);
    EXPECT_EQ(piece->getOpacity(), 255);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
    EXPECT_EQ(piece->getPosition(), map()->getGridPosition(pos(3, 3)));
    EXPECT_EQ(grid(0, 0)->getState(), GRID_STATE_EMPTY);
}

// --- Swaps and moves ------------------------------------------------------------------------------

TEST_F(CtlGridMapTest, ASwapThatMatchesNothingIsSwappedBackAndItsMoveReleased) {
    build({"1 2", "3 4"});
    startUpdate();
    frames(1);
    GameCandy* left = candy(0, 0);
    GameCandy* right = candy(1, 0);
    CtlMoveLimit* moves = CtlMoveLimit::getInstance();

    view_->playTouchMoveNormal(pos(0, 0), pos(1, 0), false);
    EXPECT_EQ(moves->getUnreservedMoves(), 19);
    EXPECT_EQ(map()->getExchangeList().size(), 1u);
    // The swap animation runs, then both cells wait for the match test, which finds nothing.
    for (int n = 0; n < 120 && !map()->getExchangeList().empty(); ++n) frames(1);
    EXPECT_TRUE(map()->getExchangeList().empty());
    EXPECT_EQ(moves->getUnreservedMoves(), 20);
    EXPECT_EQ(moves->getMoveLimit(), 20);
    frames(120);
    EXPECT_EQ(candy(0, 0), left);
    EXPECT_EQ(candy(1, 0), right);
    EXPECT_EQ(stateRow(0), "1 1 # # # # # # #");
}

TEST_F(CtlGridMapTest, ASwapThatMatchedCostsExactlyOneMove) {
    build({"1 2", "3 4"});
    startUpdate();
    CtlMoveLimit* moves = CtlMoveLimit::getInstance();
    moves->changeFakeMoveNum(-1);
    map()->pushExchangeList({pos(0, 0), pos(1, 0)});
    grid(0, 0)->setState(GRID_STATE_EXCHANGE);
    grid(1, 0)->setState(GRID_STATE_EXCHANGE);
    frames(3);  // still animating: kept
    ASSERT_EQ(map()->getExchangeList().size(), 1u);

    // The match took the left piece (its cell is busy) and left the right one waiting.
    grid(0, 0)->setState(GRID_STATE_BUSY);
    grid(1, 0)->setState(GRID_STATE_EXCHANGED);
    frames(1);
    EXPECT_TRUE(map()->getExchangeList().empty());
    EXPECT_EQ(moves->getMoveLimit(), 19);
    EXPECT_EQ(moves->getUseMoveLimit(), 1);
    EXPECT_EQ(grid(1, 0)->getState(), GRID_STATE_STAND);
    EXPECT_EQ(grid(0, 0)->getState(), GRID_STATE_BUSY);
    frames(10);
    EXPECT_EQ(moves->getMoveLimit(), 19);
}

// --- The settled board ----------------------------------------------------------------------------

TEST_F(CtlGridMapTest, EverySuccessfulStabilityTestRaisesGridStable) {
    build({"1 2", ". ."});
    int raised = 0;
    auto* listener = dispatcher()->addCustomEventListener("EVENT_GRID_STABLE", [&raised](engine::EventCustom*) { ++raised; });
    startUpdate();
    // Pieces are falling: no event.
    frames(1);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(map()->getMapState());
    for (int n = 0; n < 120 && !map()->isGridMapStable(); ++n) frames(1);
    ASSERT_TRUE(map()->getMapState());
    frames(1);  // the per-move runs, if pending, settle on the first stable frame
    raised = 0;
    frames(3);
    EXPECT_EQ(raised, 3);  // once per settled frame

    // After a spent move the first settled frame also runs the per-move hooks: two tests, two
    // events.
    map()->resetSpecialCandyRun();
    raised = 0;
    frames(1);
    EXPECT_EQ(raised, 2);
    frames(1);
    EXPECT_EQ(raised, 3);
    dispatcher()->removeEventListener(listener);
}

// The stability test follows each state a cell is given: every state but empty and standing
// holds the board unstable until that cell, and every other, is back at rest, on this level only.
TEST_F(CtlGridMapTest, TheBoardIsStableExactlyWhileEveryCellIsEmptyOrStanding) {
    build({"1 2", "3 4"});
    ASSERT_TRUE(map()->isGridMapStable());
    for (int state = GRID_STATE_EMPTY; state <= GRID_STATE_HORSE; ++state) {
        grid(1, 1)->setState(static_cast<GRID_STATE>(state));
        EXPECT_EQ(map()->isGridMapStable(), state == GRID_STATE_EMPTY || state == GRID_STATE_STAND) << state;
        grid(1, 1)->setState(GRID_STATE_STAND);
        EXPECT_TRUE(map()->isGridMapStable()) << state;
    }

    grid(0, 0)->setState(GRID_STATE_BUSY);
    grid(1, 1)->setState(GRID_STATE_JUMP);
    grid(1, 1)->setState(GRID_STATE_STAND);
    EXPECT_FALSE(map()->isGridMapStable());
    EXPECT_FALSE(map()->getMapState());

    build({"# 2", "3 4"});  // the next level starts from its own cells, none where the busy one was
    EXPECT_TRUE(map()->isGridMapStable());
}

// The fall checks and the stability test keep to the view's used rectangle, which each level's
// view sets anew: a larger board after a smaller one is checked in every cell.
TEST_F(CtlGridMapTest, ALargerBoardAfterASmallerOneFallsAndSettlesInEveryCell) {
    build({"1 2", ". ."});
    startUpdate();
    frames(120);
    ASSERT_EQ(stateRow(1), "1 1 # # # # # # #");

    build({"1 2 3", "4 5 6", ". . ."});
    startUpdate();
    frames(1);
    EXPECT_FALSE(map()->isGridMapStable());
    frames(120);
    EXPECT_EQ(stateRow(2), "1 1 1 # # # # # #");
    EXPECT_TRUE(map()->isGridMapStable());
}

TEST_F(CtlGridMapTest, TheTimeScaleClimbsAfterTheLastGoalAndDropsWhenTheWinFlowStarts) {
    json11::Json::object level = board_text::level({"1 2 3", "4 1 2"});
    level["winCondition"] = json11::Json::array{json11::Json::array{0, 1}};
    buildLevel(level);
    startUpdate();
    frames(2);
    ASSERT_TRUE(CtlWinCondition::getInstance()->checkWinCandyCondition(WIN_CANDY_COLOR_1));
    ASSERT_TRUE(CtlWinCondition::getInstance()->isGameWin());

    // A cell that keeps changing keeps the board unsettled, so the win flow waits.
    std::vector<float> scales;
    for (int n = 0; n < 600 && map()->getWinElapsed() < 5.0f; ++n) {
        grid(2, 1)->setState(GRID_STATE_BUSY);
        frames(1);
        const float scale = scheduler()->getTimeScale();
        if (scales.empty() || scales.back() != scale) scales.push_back(scale);
    }
    EXPECT_EQ(scales, (std::vector<float>{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f}));
    EXPECT_FALSE(CtlWinCondition::getInstance()->isPopGameWinLy());

    // The board settles: the win flow takes over and the scale is back to 1.
    grid(2, 1)->setState(GRID_STATE_STAND);
    frames(1);
    EXPECT_TRUE(CtlWinCondition::getInstance()->isPopGameWinLy());
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
    const float elapsed = map()->getWinElapsed();
    frames(10);
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(map()->getWinElapsed(), elapsed);  // the update does nothing any more
}

TEST_F(CtlGridMapTest, NothingFallsWhileTheLosePopupIsUp) {
    build({"1", "."});
    CtlGameLose::getInstance()->gameLoseByReroll();
    scheduler()->setTimeScale(1.4f);
    startUpdate();
    frames(30);
    EXPECT_NE(candy(0, 0), nullptr);
    EXPECT_EQ(stateRow(1), "0 # # # # # # # #");
    EXPECT_FLOAT_EQ(scheduler()->getTimeScale(), 1.0f);
}

TEST_F(CtlGridMapTest, ABoardThatNeverSettlesStillReachesTheEndChecksAfterThreeSeconds) {
    json11::Json::object level = board_text::level({"1 2"});
    level["winCondition"] = json11::Json::array{json11::Json::array{0, 1}};
    buildLevel(level);
    startUpdate();
    frames(2);
    grid(1, 0)->setState(GRID_STATE_BUSY);  // stuck for good
    ASSERT_TRUE(CtlWinCondition::getInstance()->checkWinCandyCondition(WIN_CANDY_COLOR_1));

    float before = 0;
    for (int n = 0; n < 600 && !CtlWinCondition::getInstance()->isPopGameWinLy(); ++n) {
        before = map()->getStatePassTime();
        frames(1);
    }
    ASSERT_TRUE(CtlWinCondition::getInstance()->isPopGameWinLy());
    EXPECT_FALSE(map()->getMapState());
    EXPECT_LE(before, 3.0f);
    EXPECT_GT(map()->getStatePassTime(), 3.0f);
}

}  // namespace
}  // namespace game_test
