/*
 * Checks how collected pieces fly to their goal counters: how long a flight lasts, how many are in
 * the air, and which flight class a goal kind gets. fly() asks the win condition for a piece's
 * goal kind and starts the flight the factory makes for it. landingTimes() then steps the game and
 * watches the goal counter, and expectLandings() compares the frames with calculated times. The
 * flight count is static and shared by all flights, so the fixture insists on zero before a test
 * begins.
 */
#include "Match3-Class/ColEfx/ColEfx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Classes/Match3-Class/Efx/EffectFixture.h"
#include "Match3-Class/ColEfx/ColBezierTo.h"
#include "Match3-Class/ColEfx/ColEfxCandyFilbert.h"
#include "Match3-Class/ColEfx/ColEfxFactory.h"
#include "Match3-Class/ColEfx/ColEfxPaper.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/UI/CellGoal.h"
#include "engine/core/EventDispatcher.h"

namespace {

using engine::Vec2;
using game_test::EffectFixture;

class ColEfxTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // Colour-1 candies feed the first goal and the stripes feed the second, so the tests read
        // them as goal index 0 and 1 and the two kinds never mix in one counter.
        goals = {{0, 9}, {15, 9}};
        // Stripes of colour 2 in row 9.
        for (int x = 0; x < 3; ++x) special(x, 9, x == 1 ? CANDY_TYPE_VER : CANDY_TYPE_HOR, 2);
        start();
        CtlWinCondition::getInstance()->init();
        // The tests compare the count with absolute numbers, so a flight left over from elsewhere
        // must stop the test here.
        ASSERT_EQ(ColEfx::getEfxCount(), 0);
    }

    // Takes the same route as a collected piece: the goal kind comes from the piece itself, so the
    // cell's content decides which flight class and which goal are used.
    static void fly(int x, int y) {
        GameCandy* piece = candy(x, y);
        const int32_t kind = CtlWinCondition::getInstance()->getCandyConditionName(piece);
        ColEfxFactory::create(static_cast<WIN_CANDY>(kind))->startFlyAnim(piece);
    }

    // Steps frame by frame until the goal counter has counted `landings` more items, and gives
    // the time of each landing in seconds from now.
    std::vector<float> landingTimes(int goalIndex, int landings) {
        CellGoal* goal = game->getCellGoal(goalIndex);
        const int start = goal->getCollected();
        std::vector<float> times;
        // The limit of 200 frames, about 3.3 s, ends the loop when a landing never comes. The
        // result is then shorter than asked for, and callers notice by its size.
        for (int frame = 1; frame <= 200 && static_cast<int>(times.size()) < landings; ++frame) {
            // Several landings may fall in one frame; the loop records the same time once for each
            // of them.
            frames(1);
            while (goal->getCollected() - start > static_cast<int>(times.size())) times.push_back(frame / 60.0f);
        }
        return times;
    }

    // A landing happens in the first frame at or after its time.
    static void expectLandings(const std::vector<float>& actual, const std::vector<float>& expected) {
        // The size check guards the indexing below. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            // The small margin absorbs float rounding. A landing due at 1.201 s is frame 72.06, so
            // it shows in frame 73 at 1.2167 s, inside the one-frame window that ends at 1.2177 s.
            EXPECT_GE(actual[i] + 1e-4f, expected[i]) << i;
            EXPECT_LT(actual[i], expected[i] + 1.0f / 60.0f) << i;
        }
    }
};

// The slowdown is linear, not compounded: the third flight takes 1.2 * (1 + 2 * 0.02) = 1.248 s.
// With the waits added, the three landings fall in frames 73, 74 and 76.
TEST_F(ColEfxTest, PlainCandiesOfOneGoalSlowDownByTwoPercentPerFlightInTheAir) {
    // Colour-1 candies of the board pattern.
    fly(0, 0);
    fly(4, 0);
    fly(8, 0);
    EXPECT_EQ(ColEfx::getEfxCount(), 3);
    EXPECT_EQ(CtlWinCondition::getInstance()->getAnimTimeArray()[0], 3);
    // Waits of 1, 2 and 3 ms (the live count at each start), then 1.2, 1.224 and 1.248 s.
    expectLandings(landingTimes(0, 3), {1.201f, 1.226f, 1.251f});
    EXPECT_EQ(game->getCellGoal(0)->getCollected(), 3);
    EXPECT_EQ(CtlWinCondition::getInstance()->getAnimTimeArray()[0], 0);
    frames(1);
    EXPECT_EQ(ColEfx::getEfxCount(), 0);
}

// The durations are 1.2, 1.32 and 1.44 s, again with waits of 1, 2 and 3 ms. The landings are
// about seven frames apart, so the loop needs to look for just one per frame.
TEST_F(ColEfxTest, StripesSlowDownByTenPercentAndTheCountHoldsUntilTheLastLanding) {
    fly(0, 9);
    fly(1, 9);
    fly(2, 9);
    std::vector<int> countAtLanding;
    CellGoal* goal = game->getCellGoal(1);
    int seen = 0;
    std::vector<float> times;
    for (int frame = 1; frame <= 120; ++frame) {
        frames(1);
        if (goal->getCollected() > seen) {
            seen = goal->getCollected();
            times.push_back(frame / 60.0f);
            countAtLanding.push_back(ColEfx::getEfxCount());
        }
        // Until the third landing the count must stay above zero in every frame, so code that
        // waits for zero cannot go on early.
        if (seen < 3) {
            EXPECT_GT(ColEfx::getEfxCount(), 0) << frame;
        }
    }
    expectLandings(times, {1.201f, 1.322f, 1.443f});
    EXPECT_EQ(countAtLanding, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(goal->getCollected(), 3);
}

// The new flight is the second in the air, so it waits 2 ms and takes 1.224 s. Had it been treated
// as the third it would need 1.251 s, which is more than one frame away from the expected value.
TEST_F(ColEfxTest, FlightStartedAfterALandingSeesOneFlightFewer) {
    fly(0, 0);
    fly(4, 0);
    expectLandings(landingTimes(0, 1), {1.201f});
    fly(8, 0);  // one flight of the goal still in the air
    const std::vector<float> rest = landingTimes(0, 2);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_NEAR(rest[1], 0.002f + 1.224f, 1.0f / 60.0f);
}

TEST_F(ColEfxTest, CountOfZeroCountsOneAndTheJumpDipsWithTheRow) {
    ColEfx* flight = ColEfxFactory::create(WIN_CANDY_COLOR_1);
    EXPECT_EQ(flight->getParent(), view);
    flight->startFlyAnim(Vec2(3, 9), map()->getGridPosition(Vec2(3, 9)), 0, 0, 0, 1, 1);
    expectLandings(landingTimes(0, 1), {1.201f});
    // The two rows fit a drop of 35 per row: -140 - 9 * 35 = -455.
    EXPECT_EQ(ColEfx::jumpHeight(9), -455);
    EXPECT_EQ(ColEfx::jumpHeight(0), -140);
}

TEST_F(ColEfxTest, FlightsLandingAfterAResetDoNotDriveTheCountBelowZero) {
    ColEfx* flight = ColEfxFactory::create(WIN_CANDY_COLOR_1);
    flight->retain();
    // The count rises when the flight is created, before startFlyAnim() is called.
    ASSERT_EQ(ColEfx::getEfxCount(), 1);
    ColEfx::resetEfxCount();
    // The extra reference kept the flight alive across the reset. After this release the next
    // frame can free it, while the count is already zero.
    flight->release();
    frames(1);
    EXPECT_EQ(ColEfx::getEfxCount(), 0);
}

TEST_F(ColEfxTest, FactoryPicksTheFlightOfTheGoalKind) {
    EXPECT_NE(dynamic_cast<ColEfxPaper*>(ColEfxFactory::create(WIN_CANDY_PAPER)), nullptr);
    EXPECT_NE(dynamic_cast<ColEfxCandyFilbert*>(ColEfxFactory::create(WIN_CANDY_FILBERT)), nullptr);
    ColEfx* general = ColEfxFactory::create(static_cast<WIN_CANDY>(19));
    // typeid compares the exact class; a dynamic_cast to ColEfx would also succeed for the derived
    // flights.
    EXPECT_EQ(typeid(*general), typeid(ColEfx));
    frames(1);  // never started: they go with the frame's pool
}

TEST_F(ColEfxTest, PenguinFlightRaisesTheDropEventWithItsCell) {
    std::vector<Vec2> cells;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "EVENT_CANDY11_DROP", [&](engine::EventCustom* event) { cells.push_back(*static_cast<Vec2*>(event->getUserData())); });
    ColEfxFactory::create(WIN_CANDY_FILBERT)->startFlyAnim(candy(5, 2));
    // No frame passes between the start and this check, so the event must be raised inside
    // startFlyAnim() itself.
    EXPECT_EQ(cells, std::vector<Vec2>{Vec2(5, 2)});
}

TEST(ColBezierTo, FacesItsDirectionOfTravel) {
    engine::Director::getInstance()->reset();
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    auto* node = engine::Node::create();
    scene->addChild(node);
    // The first point is the end and the other two are the controls. All lie on one line, so the
    // direction is constant and any frame of the half second gives the same angle: 90 for travel
    // along +x, 0 along +y.
    node->runAction(ColBezierTo::create(0.5f, engine::BezierConfig{Vec2(100, 0), Vec2(33, 0), Vec2(66, 0)}));
    engine::Director::getInstance()->stepFrames(10);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    auto* rising = engine::Node::create();
    scene->addChild(rising);
    rising->runAction(ColBezierTo::create(0.5f, engine::BezierConfig{Vec2(0, 100), Vec2(0, 33), Vec2(0, 66)}));
    engine::Director::getInstance()->stepFrames(10);
    EXPECT_NEAR(rising->getRotation(), 0, 1e-4);
    engine::Director::getInstance()->reset();
}

}  // namespace
