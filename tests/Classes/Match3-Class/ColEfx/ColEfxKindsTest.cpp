// The flights of single goal kinds: their paths, times and landings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <typeinfo>

#include "Classes/Match3-Class/Efx/EffectFixture.h"
#include "Match3-Class/ColEfx/ColEfx.h"
#include "Match3-Class/ColEfx/ColEfxCandy15.h"
#include "Match3-Class/ColEfx/ColEfxCandy16.h"
#include "Match3-Class/ColEfx/ColEfxCandy17.h"
#include "Match3-Class/ColEfx/ColEfxCandy20.h"
#include "Match3-Class/ColEfx/ColEfxCandy25.h"
#include "Match3-Class/ColEfx/ColEfxCandyFire.h"
#include "Match3-Class/ColEfx/ColEfxDoughnut.h"
#include "Match3-Class/ColEfx/ColEfxFactory.h"
#include "Match3-Class/ColEfx/ColEfxPaper.h"
#include "Match3-Class/ColEfx/ColEfxPet.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/Tile/TileObjFactory.h"
#include "Match3-Class/Tile/TileObjPet.h"
#include "Match3-Class/UI/CellGoal.h"

namespace {

using engine::Vec2;
using game_test::EffectFixture;

// Positive when the point lies left of the line from a to b.
float side(const Vec2& a, const Vec2& b, const Vec2& point) {
    const Vec2 d = b - a;
    const Vec2 p = point - a;
    // The cross product of the line and the offset. With a = (0, 0), b = (0, 10) and a point at
    // (-1, 5) it is 0 * 5 - 10 * (-1) = 10, positive, so left of the upward line.
    return d.x * p.y - d.y * p.x;
}

TEST(ColEfxPaths, ADoughnutRightOfItsCounterBendsLeftAndOneLeftOfItTakesTheRightBend) {
    const Vec2 goal(400, 1000);
    // The control points have a random part, so the side is checked for 20 seeds and not for one
    // lucky draw.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        const engine::BezierConfig fromRight = ColEfxDoughnut::curvedPath(Vec2(700, 300), goal);  // dx = -300
        EXPECT_GT(side(Vec2(700, 300), goal, fromRight.controlPoint_1), 0);
        EXPECT_GT(side(Vec2(700, 300), goal, fromRight.controlPoint_2), 0);
        const engine::BezierConfig fromLeft = ColEfxDoughnut::curvedPath(Vec2(100, 300), goal);  // dx = 300
        EXPECT_LT(side(Vec2(100, 300), goal, fromLeft.controlPoint_1), 0);
        // The second control point lies straight below the counter, between the heights of start
        // and goal, so the doughnut arrives flying straight up.
        EXPECT_FLOAT_EQ(fromLeft.controlPoint_2.x, goal.x);
        EXPECT_GT(fromLeft.controlPoint_2.y, 300);
        EXPECT_LT(fromLeft.controlPoint_2.y, goal.y);
        EXPECT_EQ(fromLeft.endPosition, goal);
    }
}

TEST(ColEfxPaths, TimesByRowDistanceAndFlightsInTheAir) {
    // Without any distance the flight still takes 50 frames, 50 / 60 s. One more in the first
    // argument adds a sixth of a second, 270 in the second adds a tenth.
    EXPECT_FLOAT_EQ(ColEfxDoughnut::flightSeconds(0, 0), 0.8333334f);
    EXPECT_NEAR(ColEfxDoughnut::flightSeconds(3, 0) - ColEfxDoughnut::flightSeconds(2, 0), 1.0f / 6.0f, 1e-6);
    EXPECT_NEAR(ColEfxDoughnut::flightSeconds(0, -270), 0.8333334f + 0.1f, 1e-6);
    EXPECT_FLOAT_EQ(ColEfxCandyFire::flightSeconds(0), 1);
    // The time does not grow with the number in the air but jumps: up to 9 it is 1 s, at 10 it is
    // 2 s.
    EXPECT_FLOAT_EQ(ColEfxCandyFire::flightSeconds(9), 1);
    EXPECT_FLOAT_EQ(ColEfxCandyFire::flightSeconds(10), 2);
    EXPECT_FLOAT_EQ(ColEfxCandy15::flightSeconds(100), 0.55f);
    // For the distance of 900 the sum is 0.7307692 + 0.1666667 = 0.8974359 s. EXPECT_NEAR leaves
    // room for float rounding in such sums.
    EXPECT_NEAR(ColEfxCandy15::flightSeconds(900), 0.7307692f + 300.0f / 1800.0f, 1e-6);
    EXPECT_NEAR(ColEfxCandy16::flightSeconds(350), 0.5f, 1e-6);
    EXPECT_NEAR(ColEfxCandy16::flightSeconds(700), 0.7380953f + 100.0f / 1700.0f, 1e-6);
    EXPECT_NEAR(ColEfxCandy17::flightSeconds(500), 0.5714286f + 100.0f / 1100.0f, 1e-6);
    EXPECT_FLOAT_EQ(ColEfxPaper::flightSeconds(0, 0), 0.5f);
}

TEST(ColEfxPaths, ThePaperEndsItsFlatShapesOnTheGoalPoint) {
    const Vec2 start(200, 300);
    const Vec2 goal(500, 1100);
    int flat = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        // Filled in by curvedPath(), which draws one of four shapes. Shapes 3 and 4 are the flat
        // ones and put the second control point on the goal itself.
        int shape = 0;
        const engine::BezierConfig path = ColEfxPaper::curvedPath(start, goal, 1, &shape);
        ASSERT_GE(shape, 1);
        ASSERT_LE(shape, 4);
        if (shape >= 3) {
            ++flat;
            EXPECT_EQ(path.controlPoint_2, goal);
        } else {
            EXPECT_NE(path.controlPoint_2, goal);
        }
    }
    // More than half of the 40 draws; the exact number depends on rand().
    EXPECT_GT(flat, 20);  // high rows mostly fly flat
}

class ColEfxKindsTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // A single goal, so slot 0 of the counters and of the flights in the air belongs to every
        // flight tested here.
        goals = {{0, 9}};
        start();
        CtlWinCondition::getInstance()->init();
    }
    // Returns a reference, so a test can also set the number of flights on their way before it
    // starts one.
    static float& inAir() { return CtlWinCondition::getInstance()->getAnimTimeArray()[0]; }
};

// Any piece counted for the goal can ride the flights that draw their own picture.
TEST_F(ColEfxKindsTest, EachFlightCountsOnceAndLeavesNoFlightBehind) {
    for (int kind : {13, 14, 18, 21, 23, 31}) {
        SCOPED_TRACE(kind);
        CellGoal* goal = game->getCellGoal(0);
        const int before = goal->getCollected();
        ColEfx* flight = ColEfxFactory::create(static_cast<WIN_CANDY>(kind));
        // typeid on the dereferenced pointer gives the class of the object and not of the pointer.
        // Kinds with a flight of their own must not come out as the plain ColEfx.
        EXPECT_NE(typeid(*flight), typeid(ColEfx));
        flight->startFlyAnim(candy(0, 0));
        EXPECT_EQ(ColEfx::getEfxCount(), 1);
        // Four seconds outlast each of these flights. The next kind then starts with no flight
        // counted and an empty slot.
        frames(60 * 4);
        EXPECT_EQ(goal->getCollected(), before + 1);
        EXPECT_EQ(ColEfx::getEfxCount(), 0);
        EXPECT_EQ(inAir(), 0);
    }
}

TEST_F(ColEfxKindsTest, TheFireTakesASlotOfItsGoalAndTheDoughnutNone) {
    ColEfxFactory::create(static_cast<WIN_CANDY>(31))->startFlyAnim(candy(0, 0));
    EXPECT_EQ(inAir(), 1);
    ColEfxFactory::create(static_cast<WIN_CANDY>(13))->startFlyAnim(candy(4, 0));
    // Still 1, from the fire alone: the doughnut flies without entering itself in the slot.
    EXPECT_EQ(inAir(), 1);
    frames(59);
    EXPECT_EQ(inAir(), 1);
    frames(2);  // the fire lands after 1 s
    EXPECT_EQ(inAir(), 0);
}

TEST_F(ColEfxKindsTest, AFireWithTenInTheAirTakesTwoSeconds) {
    // Ten are put in the air by hand, the lowest number that makes the flight 2 s long. The fire
    // has not landed at frame 119 and has by frame 121.
    inAir() = 10;
    ColEfxFactory::create(static_cast<WIN_CANDY>(31))->startFlyAnim(candy(0, 0));
    frames(119);
    EXPECT_EQ(game->getCellGoal(0)->getCollected(), 0);
    frames(2);
    EXPECT_EQ(game->getCellGoal(0)->getCollected(), 1);
    // The fire gives back just its own place and leaves the ten as they were.
    EXPECT_EQ(inAir(), 10);
}

TEST_F(ColEfxKindsTest, TheLongerPearlFlightDrawsAbove) {
    ColEfxFactory::create(static_cast<WIN_CANDY>(18))->startFlyAnim(candy(0, 0));
    // Two pearls from opposite ends of column 0, so their ways to the counter differ in length.
    ColEfxFactory::create(static_cast<WIN_CANDY>(18))->startFlyAnim(candy(0, 9));
    const auto& flying = game->getLyCol()->getChildren();
    ASSERT_EQ(flying.size(), 2u);
    // The counter's position is converted into layer coordinates, and which pearl is nearer is
    // measured, not assumed from the rows.
    const Vec2 goal = game->getLyEfx()->convertToNodeSpace(CtlWinCondition::getInstance()->getGoalPosition(0));
    const bool firstNearer = flying[0]->getPosition().distance(goal) < flying[1]->getPosition().distance(goal);
    const engine::Node* near = firstNearer ? flying[0] : flying[1];
    const engine::Node* far = near == flying[0] ? flying[1] : flying[0];
    EXPECT_GT(far->getLocalZOrder(), near->getLocalZOrder());
}

// After its 2 s rest a pet waits a sixth of a second more for each pet of its goal already on its
// way, then takes the goal's slot for itself until it lands.
TEST_F(ColEfxKindsTest, APetWaitsLongerForEachEarlierPetOfItsGoalOnItsWay) {
    struct Case {
        float onTheirWay;
        int waitFrames;
    };
    // The wait is 10 frames, a sixth of a second, for each pet on its way: none gives 0 and two
    // give 20.
    for (const Case c : {Case{0, 0}, Case{2, 20}}) {
        SCOPED_TRACE(c.onTheirWay);
        inAir() = c.onTheirWay;
        TileObj* pet = TileObjFactory::creatTileObj(Vec2(4, 5), TileAttr::PET, 2);  // upright, size 1
        ASSERT_NE(pet, nullptr);
        auto* flight = static_cast<ColEfxPet*>(ColEfxFactory::create(static_cast<WIN_CANDY>(32)));
        flight->startFlyAnim(pet, static_cast<WIN_CANDY>(0));
        engine::Node* flying = flight->getFlyingNode();
        ASSERT_NE(flying, nullptr);
        // Remembered so that standing still and setting off can both be told by comparing
        // positions.
        const Vec2 rest = flying->getPosition();
        frames(120 + c.waitFrames);
        EXPECT_EQ(flying->getPosition(), rest);
        // The pet holds its place in the slot before it has moved at all, so a pet that starts
        // during the rest sees it and waits longer.
        EXPECT_EQ(inAir(), c.onTheirWay + 1);
        frames(2);
        EXPECT_NE(flying->getPosition(), rest);
        // 60 frames for the move and 20 for the pause, with 2 to spare; by then the place in the
        // slot is given back.
        frames(60 + 20 + 2);  // the move and the pause
        EXPECT_EQ(inAir(), c.onTheirWay);
        EXPECT_EQ(ColEfx::getEfxCount(), 0);
    }
}

TEST_F(ColEfxKindsTest, ALockGoalStillFliesTheGeneralFlight) {
    ColEfx* flight = ColEfxFactory::create(static_cast<WIN_CANDY>(16));
    // No class of its own is made for this kind: the factory returns the plain ColEfx.
    EXPECT_EQ(typeid(*flight), typeid(ColEfx));
}

}  // namespace
