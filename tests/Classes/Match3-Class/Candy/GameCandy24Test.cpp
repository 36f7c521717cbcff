// The horse feed: plays like a plain candy, flies to the horse when cleared and gives it a step.
#include "Match3-Class/Candy/GameCandy24.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/Candy/HorseFixture.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Tile/GameTile.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/MotionStreak.h"

namespace {

using game_test::HorseFixture;

class GameCandy24Test : public HorseFixture {
protected:
    // Writes only the board word, so it has to come before play().
    void feedAt(int x, int y, int colour = 1) { candyAt(x, y) = encodeCandyWord(kFeedKind, colour, 0); }
    // The cast is unchecked: the cell must hold a feed.
    static GameCandy24* feedPiece(int x, int y) { return static_cast<GameCandy24*>(candy(x, y)); }
};

TEST_F(GameCandy24Test, AFeedSpeedsUpOverItsFirstFifteenFramesWithItsStreakBehind) {
    // Horse and feed stand in opposite corners, so that the flight outlasts the frames measured
    // below.
    candyAt(8, 0) = encodeCandyWord(kHorseKind, 0, 0);
    feedAt(0, 9);
    play();
    // The hit takes the feed off the board, and this reference keeps it alive while the test goes
    // on reading its fly layer.
    const engine::RefPtr<GameCandy24> feed(feedPiece(0, 9));
    map()->beat(engine::Vec2(0, 9), false);
    ASSERT_NE(feed->getFlyLayer(), nullptr);
    EXPECT_EQ(horses()->getFeedsInFlight(), 1);
    std::vector<float> steps;
    engine::Vec2 last = feed->getFlyLayer()->getPosition();
    for (int frame = 0; frame < 24; ++frame) {
        frames(1);
        const engine::Vec2 now = feed->getFlyLayer()->getPosition();
        // Frames without movement are skipped, so steps[0] is the first frame of real flight,
        // whatever wait comes before it. The 24 frames leave room for eight still ones besides the
        // sixteen compared.
        if (now != last) steps.push_back(now.distance(last));
        last = now;
    }
    // Distance per frame: four frames at 2, five at 5 and five at 9, so full speed, 15, is reached
    // on the fifteenth moving frame.
    const std::vector<float> expected{2, 2, 2, 2, 5, 5, 5, 5, 5, 9, 9, 9, 9, 9, 15, 15};
    ASSERT_GE(steps.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 1e-3) << "frame " << i + 1;

    ASSERT_NE(feed->getStreak(), nullptr);
    // Compared after the same frame, so the streak must be moved together with the layer and not
    // one frame late.
    EXPECT_EQ(feed->getStreak()->getPosition(), feed->getFlyLayer()->getPosition() + engine::Vec2(0, 10));
}

TEST_F(GameCandy24Test, AfterASecondOfFlightTheScaleIsAtItsFloor) {
    candyAt(8, 0) = encodeCandyWord(kHorseKind, 0, 0);
    feedAt(0, 9);
    play();
    const engine::RefPtr<GameCandy24> feed(feedPiece(0, 9));
    map()->beat(engine::Vec2(0, 9), false);
    while (!feed->isFlying()) frames(1);
    // Counted from the start of the flight, which the loop above waits for. Half a second in, the
    // scale is 1 - 0.4 * 0.5 = 0.8; after a full second it is 0.6 and stays there.
    frames(30);
    EXPECT_NEAR(feed->getFlyLayer()->getScale(), 1.0f - 0.4f * 0.5f, 1e-3);
    frames(30);
    EXPECT_NEAR(feed->getFlyLayer()->getScale(), 0.6f, 1e-3);
    frames(30);
    EXPECT_NEAR(feed->getFlyLayer()->getScale(), 0.6f, 1e-6);
}

TEST_F(GameCandy24Test, FeedsOfOneMoveGiveAStepEachAndTheWalkWaitsForTheLast) {
    layRoad(1, 8);
    feedAt(0, 0);
    feedAt(8, 1, 2);
    feedAt(4, 4, 3);
    play();
    // No frame passes between the hits, so all three feeds are in flight before the first can
    // land.
    for (const engine::Vec2 cell : {engine::Vec2(0, 0), engine::Vec2(8, 1), engine::Vec2(4, 4)}) map()->beat(cell, false);
    EXPECT_EQ(horses()->getFeedsInFlight(), 3);
    int landings = 0;
    int lastInFlight = 3;
    while (horses()->getFeedsInFlight() > 0) {
        frames(1);
        EXPECT_EQ(horseCell(), engine::Vec2(1, 8));
        EXPECT_EQ(countOf(horsePlays(), "youpao"), 0);
        // Adds up the drops of the counter, so two feeds landing in one frame are both seen. The
        // sum is 3 minus the feeds still in flight; reaching 4 would mean the counter had gone
        // below zero.
        landings += lastInFlight - horses()->getFeedsInFlight();
        lastInFlight = horses()->getFeedsInFlight();
        ASSERT_LT(landings, 4);
    }
    // The loop ends on the frame of the last landing, when all three steps are stored and none has
    // been walked. They then take the horse from (1,8) to (4,8).
    EXPECT_EQ(horses()->getPendingSteps(), 3);
    frames(60 * 3);
    EXPECT_EQ(horseCell(), engine::Vec2(4, 8));
    EXPECT_EQ(countOf(horsePlays(), "youpao"), 3);
}

TEST_F(GameCandy24Test, TheViewRestsInTheIcePoseAndShimmersWhileHinted) {
    feedAt(4, 4, 2);
    play();
    GameCandy24* feed = feedPiece(4, 4);
    // The view file is chosen by kind and colour, here 24 and 2, and the pose carries the colour
    // as well.
    EXPECT_EQ(timelinesOf("Candy_Init_24_2.ccbi"), std::vector<std::string>{"ice_2"});
    feed->playIdelAni();
    frames(2);
    feed->stopIdelAni();
    frames(2);
    feed->rerollResetAniToInit();
    const std::vector<std::string> plays = timelinesOf("Candy_Init_24_2.ccbi");
    // The resting pose, the shimmer, what follows the stop and the pose set by the reset make at
    // least four plays. The size is asserted because plays[1] is read next.
    ASSERT_GE(plays.size(), 4u);
    EXPECT_EQ(plays[1], "tishi");
    EXPECT_EQ(plays.back(), "ice_2");
}

TEST_F(GameCandy24Test, ScoresFiftyPlusItsTileAndNothingOnALock) {
    feedAt(1, 1);
    feedAt(3, 3);
    tileAt(3, 3) |= kTilePaper;
    feedAt(5, 5);
    tileAt(5, 5) |= kTileLock;
    play();
    EXPECT_EQ(feedPiece(1, 1)->getBeatScore(), 50);
    // Taken from the tile instead of written as a number. It must be above zero, or the sum below
    // would not show that the tile is added at all.
    const int paper = map()->getTile(engine::Vec2(3, 3))->getBeatScore();
    EXPECT_GT(paper, 0);
    EXPECT_EQ(feedPiece(3, 3)->getBeatScore(), 50 + paper);
    EXPECT_EQ(feedPiece(5, 5)->getBeatScore(), 0);
}

TEST_F(GameCandy24Test, ALiveFeedCountsTwiceInTheColourTally) {
    // A feed needs a horse to fly to; without one it dies in place, as the next test shows.
    candyAt(8, 0) = encodeCandyWord(kHorseKind, 0, 0);
    feedAt(4, 4, 5);
    initColors = {1, 2, 3, 4, 5};
    play();
    CtlSpawnRate* spawn = CtlSpawnRate::getInstance();
    const int before = spawn->getExistColor(5);
    // One feed gives 2, so no other piece on this board has colour 5. The hit takes both counts
    // off at once, before the feed has landed.
    EXPECT_EQ(before, 2);
    map()->beat(engine::Vec2(4, 4), false);
    EXPECT_EQ(spawn->getExistColor(5), 0);
}

TEST_F(GameCandy24Test, WithoutAHorseAFeedDiesInPlace) {
    feedAt(4, 4);
    play();
    const engine::RefPtr<GameCandy24> feed(feedPiece(4, 4));
    map()->beat(engine::Vec2(4, 4), false);
    EXPECT_EQ(horses()->getFeedsInFlight(), 0);
    // With no horse to fly to, the fly layer is never built.
    EXPECT_EQ(feed->getFlyLayer(), nullptr);
    EXPECT_EQ(state(4, 4), GRID_STATE_BUSY);
    // A quarter of a second is 15 frames at 60 a second; one more lets the removal happen.
    frames(16);
    EXPECT_EQ(feed->getParent(), nullptr);
    EXPECT_TRUE(timelinesOf("Candy_Die_24_1.ccbi").empty());
}

}  // namespace
