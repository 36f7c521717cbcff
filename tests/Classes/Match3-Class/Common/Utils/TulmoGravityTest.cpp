/*
 * Runs TulmoGravity on a node in the fixture's scene and, after a chosen number of frames,
 * compares the node's position with the path worked out by hand; 60 frames add up to one second.
 */
#include "Match3-Class/Common/Utils/TulmoGravity.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"

using engine::Vec2;

class TulmoGravityTest : public engine::testing::EngineTest {
protected:
    engine::Node* flyer() {
        auto* node = engine::Node::create();
        scene_->addChild(node);
        return node;
    }
};

TEST_F(TulmoGravityTest, WithoutGravityTheFlightIsAStraightLineAtConstantSpeed) {
    auto* node = flyer();
    node->runAction(TulmoGravity::create(1.0f, Vec2(0, 0), Vec2(120, 60), 0.0f));
    for (int quarter = 1; quarter <= 4; ++quarter) {
        // 15 frames are 0.25 s, so each pass adds a quarter of (120, 60), which is (30, 15).
        step(15);
        EXPECT_NEAR(node->getPositionX(), 30.0f * quarter, 1e-3);
        EXPECT_NEAR(node->getPositionY(), 15.0f * quarter, 1e-3);
    }
}

TEST_F(TulmoGravityTest, UnderGravityTheFlightArcsAndLandsOnTheEndAtTheDuration) {
    auto* node = flyer();
    // Gravity -3000 over 1 s from (0, 0) to (300, 0): vy = 1500, apex 375 at 0.5 s.
    node->runAction(TulmoGravity::create(1.0f, Vec2(0, 0), Vec2(300, 0), -3000.0f));
    step(30);
    EXPECT_NEAR(node->getPositionX(), 150.0f, 1e-2);
    EXPECT_NEAR(node->getPositionY(), 375.0f, 1e-2);
    step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 300.0f);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(TulmoGravityTest, AFlightWithoutDurationLandsAtOnce) {
    auto* node = flyer();
    // With a duration of 0, a speed taken as distance over time has no value; a NaN position would
    // fail the comparison below too.
    node->runAction(TulmoGravity::create(0.0f, Vec2(0, 0), Vec2(40, 10), -3000.0f));
    step();
    EXPECT_EQ(node->getPosition(), Vec2(40, 10));
}
