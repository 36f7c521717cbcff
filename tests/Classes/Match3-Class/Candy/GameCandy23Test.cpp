// The horse on its road: feeds give it steps, it walks when no feed is in the air, trades places
// with the pieces ahead, stops for a busy cell, gives up at a blocked one and finishes on the rainbow.
#include "Match3-Class/Candy/GameCandy23.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/Match3-Class/Candy/HorseFixture.h"
#include "Match3-Class/Controller/CtlWinCondition.h"

namespace {

using game_test::HorseFixture;

// Three seconds of frames, enough for the longest walk here, three steps, to end and for the horse
// to settle into its stop.
constexpr int kWalkFrames = 60 * 3;

class GameCandy23Test : public HorseFixture {
protected:
    // What is left of the first goal. at(0) throws if the level was started without a goal.
    static int goalLeft() { return CtlWinCondition::getInstance()->getConditionNumArray().at(0); }
};

TEST_F(GameCandy23Test, FeedsLandedBeforeTheWalkAreWalkedInOneRunAndSetTheStop) {
    struct Case {
        int feeds;
        const char* stop;
    };
    // Two feeds still end in the ordinary stop and the third brings the happy one, so the cases
    // stand on both sides of that limit. From (1,8), three feeds take the horse to (4,8).
    for (const Case& c : {Case{1, "you1"}, Case{2, "you1"}, Case{3, "you_happy"}}) {
        SCOPED_TRACE(c.feeds);
        // gtest has already run SetUp for this test, so each case first tears that board down and
        // builds a new one. The last board is left for gtest's own TearDown.
        TearDown();
        SetUp();
        layRoad(1, 8);
        play();
        // Noted before the walk, because each step trades the horse with the piece ahead: the
        // piece from (2,8) is looked for in (1,8) afterwards.
        GameCandy* ahead = candy(2, 8);
        feed(c.feeds);
        // No frame has run yet, so the feeding timeline must start inside the call that gives the
        // step.
        EXPECT_EQ(showing(), "youshouji");
        frames(kWalkFrames);
        EXPECT_EQ(horseCell(), engine::Vec2(1 + c.feeds, 8));
        EXPECT_EQ(candy(1 + c.feeds, 8), horse());
        EXPECT_EQ(candy(1, 8), ahead);  // the first piece ahead took the horse's first cell
        EXPECT_EQ(countOf(horsePlays(), "youpao"), c.feeds);
        const std::vector<std::string> plays = horsePlays();
        // The search runs from the newest play backwards, so std::prev on its result moves forward
        // in time. With plays ending youpao, youpao, you1 it finds the second youpao, and prev
        // gives you1. Had the run been the newest play, there would be nothing to step to, hence
        // the assert.
        const auto lastRun = std::find(plays.rbegin(), plays.rend(), "youpao");
        ASSERT_NE(lastRun, plays.rbegin());
        EXPECT_EQ(*std::prev(lastRun), c.stop);  // what follows the last run
        EXPECT_FALSE(horses()->isBusy());
        EXPECT_EQ(state(1, 8), GRID_STATE_STAND);
        EXPECT_EQ(state(1 + c.feeds, 8), GRID_STATE_STAND);
    }
}

TEST_F(GameCandy23Test, AfterAStepUpTheHorseStopsWithTheTurn) {
    layRoad(5, 8);
    play();
    feed(1);
    frames(kWalkFrames);
    // Row numbers grow downwards, so a step up takes y from 8 to 7.
    EXPECT_EQ(horseCell(), engine::Vec2(5, 7));
    const std::vector<std::string> plays = horsePlays();
    EXPECT_EQ(countOf(plays, "zuozhuanshangpao"), 1);  // it stood facing the board's middle
    EXPECT_EQ(countOf(plays, "shangpaozhuanzuo"), 1);
}

TEST_F(GameCandy23Test, ALockedCellOrAnImmovablePieceAheadMakesItRunOnTheSpotAndForget) {
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "immovable");
        TearDown();
        SetUp();
        layRoad(1, 8);
        if (locked) {
            // The words are changed before play(), which starts the level from them.
            tileAt(2, 8) |= kTileLock;
        } else {
            // Kind 20 has can-move 0 in the factory test's kind table, so it cannot trade places
            // with the horse.
            candyAt(2, 8) = encodeCandyWord(20, 0, 1);
        }
        play();
        feed(2);
        frames(kWalkFrames);
        EXPECT_EQ(horseCell(), engine::Vec2(1, 8));
        // Two steps were pending but the run on the spot plays once: the first blocked step drops
        // the whole remainder instead of trying each step in turn.
        EXPECT_EQ(countOf(horsePlays(), "youpao_yuandi"), 1);
        EXPECT_EQ(horses()->getPendingSteps(), 0);
        EXPECT_EQ(horses()->getFeedsThisRun(), 0);
        EXPECT_FALSE(horses()->isBusy());
    }
}

TEST_F(GameCandy23Test, ABusyCellAheadMakesItWaitWithItsStepsAndGoOnLater) {
    layRoad(1, 8);
    play();
    // Set by hand, so the cell stays busy until the test itself puts it back to standing.
    map()->setState(engine::Vec2(2, 8), GRID_STATE_BUSY);
    feed(1);
    frames(kWalkFrames);
    EXPECT_EQ(horseCell(), engine::Vec2(1, 8));
    // Unlike a blocked cell, a busy one costs nothing: the step is still pending.
    EXPECT_EQ(horses()->getPendingSteps(), 1);
    EXPECT_GT(countOf(horsePlays(), "you1"), 1);  // the stop, again on every try
    map()->setState(engine::Vec2(2, 8), GRID_STATE_STAND);
    // No new feed is given here; the step kept from before is what moves the horse.
    frames(kWalkFrames);
    EXPECT_EQ(horseCell(), engine::Vec2(2, 8));
    EXPECT_EQ(horses()->getPendingSteps(), 0);
}

TEST_F(GameCandy23Test, TheRainbowFinishCountsOnceAndTheHorseNeverWalksAgain) {
    layRoad(5, 7);
    play();
    // Noted while it still stands in (5,6), since the horse takes that cell and the piece can no
    // longer be looked up there.
    GameCandy* finish = candy(5, 6);
    feed(1);
    frames(kWalkFrames);
    EXPECT_EQ(horseCell(), engine::Vec2(5, 6));
    EXPECT_NE(candy(5, 7), finish);  // the finish left the cell (a candy fell in since)
    EXPECT_EQ(goalLeft(), 1);
    EXPECT_FALSE(static_cast<GameCandy23*>(finish)->getCaiHongNd()->isVisible());
    // An ordinary walk ends with isBusy() false; after the finish it stays true.
    EXPECT_TRUE(horses()->isBusy());
    EXPECT_EQ(state(5, 6), GRID_STATE_STAND);  // once the win layout's timeline ended
    feed(2);
    frames(kWalkFrames);
    EXPECT_EQ(horseCell(), engine::Vec2(5, 6));
    EXPECT_EQ(goalLeft(), 1);
}

TEST_F(GameCandy23Test, WithFiveMovesLeftTheIdlesAreSad) {
    // Six and five are the two sides of the limit: five moves already count as few.
    for (int left : {6, 5}) {
        SCOPED_TRACE(left);
        TearDown();
        SetUp();
        moves = left;
        layRoad(1, 8);
        play();
        // Read straight after play(), so the newest entry is the idle the horse starts with. With
        // enough moves it may be one of three, and the test accepts each of them.
        const std::string idle = horsePlays().back();
        if (left > 5) {
            EXPECT_TRUE(idle == "you1" || idle == "you2" || idle == "you3") << idle;
        } else {
            EXPECT_EQ(idle, "you_sad");
        }
    }
}

TEST_F(GameCandy23Test, ARoadRunningOffTheBoardOrIntoAHoleEndsAsABlockedStep) {
    // Columns run from 0 to 8, so from x = 8 the next cell would be (9,2), outside the board. From
    // x = 3 it is (4,2), which is on the board but gets an empty tile word.
    for (int x : {8, 3}) {
        SCOPED_TRACE(x);
        TearDown();
        SetUp();
        road(x, 2, 4);
        candyAt(x, 2) = encodeCandyWord(kHorseKind, 0, 0);
        if (x == 3) tileAt(4, 2) = 0;  // a hole: no cell
        play();
        feed(1);
        frames(kWalkFrames);
        EXPECT_EQ(horseCell(), engine::Vec2(x, 2));
        EXPECT_EQ(countOf(horsePlays(), "youpao_yuandi"), 1);
        EXPECT_EQ(horses()->getPendingSteps(), 0);
    }
}

TEST_F(GameCandy23Test, WithoutAHorseTheControllerDoesNothing) {
    road(1, 8, 4);
    play();
    ASSERT_EQ(horse(), nullptr);
    // Every call here has to cope with a null horse, and addAdvanceMoveStep() and addMoveStep()
    // must leave no count behind that a later walk could use.
    horses()->addAdvanceMoveStep();
    horses()->addMoveStep();
    horses()->checkContinueRun();
    horses()->moveOneStep();
    horses()->horseOut();
    EXPECT_EQ(horses()->getPendingSteps(), 0);
    EXPECT_EQ(horses()->getFeedsInFlight(), 0);
    EXPECT_EQ(horses()->getNormalDir(), 0);
}

TEST_F(GameCandy23Test, TheHorsePositionIsItsCentreBoneInWorldSpace) {
    layRoad(1, 8);
    play();
    // The expected point goes through the horse's own transform, so the test holds wherever the
    // board is placed on the screen.
    const engine::Vec2 expected = horse()->convertToWorldSpace(engine::Vec2(0, 40));
    EXPECT_FLOAT_EQ(horses()->getHorsePos().x, expected.x);
    EXPECT_FLOAT_EQ(horses()->getHorsePos().y, expected.y);
}

}  // namespace
