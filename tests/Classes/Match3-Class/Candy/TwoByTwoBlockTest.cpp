// The two-by-two blocks: the bottle box and the bird nest. Corner 1 is the bottom-left cell and
// keeps the block; the other three pass their hits on to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Candy/GameCandy12.h"
#include "Match3-Class/Candy/GameCandy30.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlWinCondition.h"

namespace {

using game_test::BoardViewFixture;

constexpr int kBottleBox = 12;
constexpr int kNest = 30;
// The block's cells from corner 1 at (3, 5): corner 2 above it, 3 above and right, 4 to the right.
struct CornerCell {
    int corner, x, y;
};
// Rows count downwards, so y = 4 lies above y = 5. Corner 1 must stay at (3, 5), because box() and
// nest() read that cell.
constexpr CornerCell kBlock[] = {{1, 3, 5}, {2, 3, 4}, {3, 4, 4}, {4, 4, 5}};

// Fixture for both kinds of block. Tests lay the four words with block() before start(), then hit
// any of the cells and read the result from corner 1.
class TwoByTwoBlockTest : public BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        // The rows are shifted by two colours against each other, so no two neighbouring cells
        // share a colour and no match stands ready to disturb the counts.
        setBoard({"123412341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
    }
    // A block of the kind with its count (hits or birds) at the cells of kBlock.
    void block(int kind, int count) {
        // The corner takes the low three bits and the count the bits above: 4 hits at corner 3
        // give (4 << 3) | 3 = 35.
        for (const CornerCell& c : kBlock) candyAt(c.x, c.y) = encodeCandyWord(kind, 0, (count << 3) | c.corner);
    }
    static int goalLeft() { return CtlWinCondition::getInstance()->getConditionNumArray().at(0); }
    // beatBySpe() tells the piece that an effect strikes it, and the map's hit then follows. The
    // order matters: the nest has to know the source before the hit, since an effect and a
    // neighbouring match free different birds.
    static void hitByEffect(int x, int y) {
        candy(x, y)->beatBySpe(EFX_TYPE_H, engine::Vec2(0, static_cast<float>(y)));
        map()->beat(engine::Vec2(x, y), false);
    }
    static GameCandy12* box() { return static_cast<GameCandy12*>(candy(3, 5)); }
    static GameCandy30* nest() { return static_cast<GameCandy30*>(candy(3, 5)); }
};

TEST_F(TwoByTwoBlockTest, EveryCellOfABlockAimsAtTheSameCentre) {
    block(kBottleBox, 2);
    candyAt(6, 5) = encodeCandyWord(kNest, 0, (3 << 3) | 1);
    candyAt(6, 4) = encodeCandyWord(kNest, 0, (3 << 3) | 2);
    candyAt(7, 4) = encodeCandyWord(kNest, 0, (3 << 3) | 3);
    candyAt(7, 5) = encodeCandyWord(kNest, 0, (3 << 3) | 4);
    start();
    // From the bottom-left cell, 45 to the right and 45 up is the point where the four cells meet.
    // Each corner has to work out this same point from its own place.
    const engine::Vec2 boxCentre = map()->getGridPosition(engine::Vec2(3, 5)) + engine::Vec2(45, 45);
    const engine::Vec2 nestCentre = map()->getGridPosition(engine::Vec2(6, 5)) + engine::Vec2(45, 45);
    for (const CornerCell& c : kBlock) {
        SCOPED_TRACE("corner " + std::to_string(c.corner));
        auto* boxCell = static_cast<GameCandy12*>(candy(c.x, c.y));
        EXPECT_EQ(boxCell->getSquareDir(), c.corner);
        EXPECT_EQ(boxCell->getXBeatPos(), boxCentre);
        // The nest stands three columns to the right with the same layout of corners, so one loop
        // serves both blocks.
        auto* nestCell = static_cast<GameCandy30*>(candy(c.x + 3, c.y));
        EXPECT_EQ(nestCell->getCorner(), c.corner);
        EXPECT_EQ(nestCell->getXBeatPos(), nestCentre);
    }
}

TEST_F(TwoByTwoBlockTest, ABoxOfFourHitsOpensThenBreaksThreeBottlesCountingEachAtOnce) {
    block(kBottleBox, 4);
    goals = {{6, 5}};
    start();
    // One of the four hits opens the box, which leaves three bottles.
    ASSERT_EQ(box()->getBottleCount(), 3u);
    bool fromAnArrangement = false;
    // The arrangement is picked at random, so the test accepts any from the table whose first
    // three designs equal those in the box.
    for (const std::vector<int32_t>& arrangement : GameCandy12::nameIndexArr()) {
        fromAnArrangement |= std::vector<int32_t>(arrangement.begin(), arrangement.begin() + 3) == box()->getBottleDesigns();
    }
    EXPECT_TRUE(fromAnArrangement);

    map()->beat(engine::Vec2(4, 4), false);  // corner 3 passes the hit on
    EXPECT_TRUE(box()->isOpened());
    // Opening uses up a hit but counts nothing for the goal.
    EXPECT_EQ(goalLeft(), 5);
    EXPECT_EQ(state(3, 5), GRID_STATE_BUSY);
    map()->beat(engine::Vec2(4, 4), false);  // dropped: corner 1 is still busy
    EXPECT_EQ(goalLeft(), 5);
    for (int bottle = 1; bottle <= 3; ++bottle) {
        // Sixteen frames are one more than the busy quarter second of 15; sooner, the hit would be
        // dropped like the one above.
        frames(16);
        map()->beat(engine::Vec2(3, 4), false);
        // The goal drops within the hit, without waiting for an animation: 4, 3, then 2.
        EXPECT_EQ(goalLeft(), 5 - bottle);
    }
    frames(16);  // the four cells are empty a quarter second after the last bottle
    for (const CornerCell& c : kBlock) {
        EXPECT_EQ(candy(c.x, c.y), nullptr) << c.corner;
        EXPECT_EQ(state(c.x, c.y), GRID_STATE_EMPTY) << c.corner;
    }
}

TEST_F(TwoByTwoBlockTest, ABoxWithoutBottlesOnlyOpens) {
    block(kBottleBox, 1);
    goals = {{6, 5}};
    start();
    EXPECT_EQ(box()->getBottleCount(), 0u);
    // With a count of 1 the single hit is spent on opening. The further hits find no bottle, so
    // they count nothing and leave the box standing.
    for (int i = 0; i < 3; ++i) {
        map()->beat(engine::Vec2(3, 5), false);
        frames(16);
    }
    EXPECT_TRUE(box()->isOpened());
    EXPECT_EQ(goalLeft(), 5);
    EXPECT_NE(candy(3, 5), nullptr);
}

TEST_F(TwoByTwoBlockTest, AnOversizedBoxHoldsSevenBottles) {
    block(kBottleBox, 12);
    start();
    EXPECT_EQ(box()->getBottleCount(), 7u);
    // The 12 hits of the word are cut to kMaxHits, which fixes the number of bottles too.
    EXPECT_EQ(box()->getData(), GameCandy12::kMaxHits);
}

TEST_F(TwoByTwoBlockTest, AnEffectFreesTheHighestBirdAndTheOthersMoveToTheirNewPlaces) {
    block(kNest, 3);
    goals = {{27, 3}};
    start();
    GameCandy30* birds = nest();
    for (int colour : {1, 2, 3}) ASSERT_NE(birds->getBird(colour), nullptr) << colour;
    // Birds are looked up by colour, and their places depend on how many are left; these three
    // belong to a full nest.
    EXPECT_EQ(birds->getBird(1)->getPosition(), engine::Vec2(45, 50));
    EXPECT_EQ(birds->getBird(3)->getPosition(), engine::Vec2(17, 12));
    EXPECT_EQ(birds->getBird(2)->getPosition(), engine::Vec2(73, 10));

    hitByEffect(4, 5);  // through corner 4
    // An effect frees the bird with the highest colour number, here 3, whichever corner it
    // strikes.
    EXPECT_EQ(birds->getBird(3), nullptr);
    EXPECT_EQ(goalLeft(), 2);
    frames(31);
    ASSERT_NE(birds->getBird(1), nullptr);
    ASSERT_NE(birds->getBird(2), nullptr);
    // After the move the two that stay hold the places of a two-bird nest; the last test finds the
    // same (19, 15) in a nest built with two.
    EXPECT_EQ(birds->getBird(1)->getPosition(), engine::Vec2(19, 15));
    EXPECT_EQ(birds->getBird(2)->getPosition(), engine::Vec2(71, 15));
}

TEST_F(TwoByTwoBlockTest, ANeighbourMatchFreesOnlyTheBirdOfItsColour) {
    block(kNest, 3);
    goals = {{27, 3}};
    start();
    auto matchNextTo = [](int x, int y, CANDY_COLOR colour) {
        // The map's hit carries no colour, so the nest must be asked with the colour of the match
        // just before it. A failed ASSERT leaves the lambda alone, not the whole test.
        ASSERT_TRUE(static_cast<GameCandy30*>(candy(x, y))->canBeatColor(colour));
        map()->beat(engine::Vec2(x, y), false);
    };
    // No bird has colour 5: the nest accepts the hit, yet no bird leaves and the goal stays at 3.
    matchNextTo(3, 4, static_cast<CANDY_COLOR>(5));
    EXPECT_EQ(goalLeft(), 3);
    frames(16);
    matchNextTo(4, 4, static_cast<CANDY_COLOR>(2));
    EXPECT_EQ(nest()->getBird(2), nullptr);
    EXPECT_NE(nest()->getBird(1), nullptr);
    EXPECT_EQ(goalLeft(), 2);
    // While corner 1 is busy no neighbour may hit the nest.
    EXPECT_FALSE(static_cast<GameCandy30*>(candy(4, 5))->canBeatColor(static_cast<CANDY_COLOR>(1)));
}

TEST_F(TwoByTwoBlockTest, TheLastBirdEmptiesTheBlockAQuarterSecondLater) {
    block(kNest, 3);
    goals = {{27, 3}};
    start();
    // Holds corner 4 past its removal from the scene, so that its parent can be checked at the
    // end.
    engine::RefPtr<GameCandy> corner4(candy(4, 5));
    for (int bird = 0; bird < 3; ++bird) {
        hitByEffect(3, 4);
        // No wait after the third bird, since the checks below start at the moment of the last
        // hit.
        if (bird < 2) frames(16);
    }
    EXPECT_EQ(goalLeft(), 0);
    EXPECT_NE(candy(4, 5), nullptr);
    frames(16);
    for (const CornerCell& c : kBlock) EXPECT_EQ(state(c.x, c.y), GRID_STATE_EMPTY) << c.corner;
    // The cells are free after 0.25 s, but the pieces stay in the scene for another second. 16 +
    // 60 = 76 frames is just past 1.25 s.
    EXPECT_NE(corner4->getParent(), nullptr);
    frames(60);  // 1.25 s after the hit
    EXPECT_EQ(corner4->getParent(), nullptr);
}

TEST_F(TwoByTwoBlockTest, ATwoBirdNestShowsTheFirstColoursOfTheThreeBirdNest) {
    block(kNest, 2);
    start();
    ASSERT_NE(nest()->getBird(1), nullptr);
    // Two birds means colours 1 and 3, not 1 and 2.
    EXPECT_NE(nest()->getBird(3), nullptr);
    EXPECT_EQ(nest()->getBird(2), nullptr);
    EXPECT_EQ(nest()->getBird(1)->getPosition(), engine::Vec2(19, 15));
}

}  // namespace
