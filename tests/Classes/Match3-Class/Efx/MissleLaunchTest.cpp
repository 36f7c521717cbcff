/*
 * Checks the curved flight of a node in two ways: the static helpers for control points and
 * heading are compared with values worked out here, and real flights are stepped frame by frame. A
 * flight lasts 0.8 s, 48 frames, along a cubic curve whose two inner points are offsets from the
 * start. On arrival the turning ends and the callback, if one was set, runs.
 */
#include "Match3-Class/Efx/MissleLaunch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Classes/AudioFixture.h"
#include "engine/scene/Node.h"

namespace {

using engine::Vec2;

// In radians: exactly 45 degrees when half a turn is taken as 3.14, about 44.98 with the full pi.
constexpr float kX = 0.785f;  // the X flyer's artwork points up and right

class MissleLaunchTest : public game_test::AudioFixture {
protected:
    engine::Node* flyer(const Vec2& at) {
        engine::Node* parent = engine::Node::create();
        runningScene()->addChild(parent);
        engine::Node* node = engine::Node::create();
        parent->addChild(node);
        node->setPosition(at);
        return node;
    }
    // The reference curve: t = 0 gives s, t = 1 gives e, and t = 0.5 weighs the points 1/8, 3/8,
    // 3/8 and 1/8.
    static Vec2 bezier(const Vec2& s, const Vec2& c1, const Vec2& c2, const Vec2& e, float t) {
        const float u = 1 - t;
        return s * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + e * (t * t * t);
    }
};

TEST_F(MissleLaunchTest, AFlightStraightRightTakesTheFirstRowWithThetaZero) {
    const auto [p1, p2] = MissleLaunch::controlOffsets(Vec2(400, 0), kX, Vec2(2, 5), 0, 8);
    EXPECT_NEAR(p1.x, 300 * std::cos(kX), 1e-3);
    EXPECT_NEAR(p1.y, 2 * 300 * std::sin(kX), 1e-3);
    const float psi = 0.7f * kX;
    EXPECT_NEAR(p2.x, 600 * std::cos(psi), 1e-3);
    EXPECT_NEAR(p2.y, 600 * std::sin(psi), 1e-3);
    // Left and down from a cell near the lowest column: the default first point.
    const auto [q1, q2] = MissleLaunch::controlOffsets(Vec2(-100, -100), kX, Vec2(1, 5), 0, 8);
    EXPECT_NEAR(q1.x, 300 * std::cos(kX), 1e-3);
    // theta is 135 degrees. The short 3.14 matters at this tolerance: q2.x is about 211.8, while
    // the full pi would give 212.1.
    const float theta = std::acos(-1 / std::sqrt(2.0f));
    EXPECT_NEAR(q2.x, 300 * std::sin(3.14f - theta), 1e-3);
    EXPECT_NEAR(q2.y, 300 * std::cos(3.14f - theta / 2), 1e-3);
}

TEST_F(MissleLaunchTest, TheFlyerTurnsAlongItsDirectionOfTravel) {
    struct Case {
        Vec2 move;
        float rotation;
    };
    // Down is -225, not 135: the same direction, but a full turn apart as a number.
    const Case cases[] = {{{0, 10}, -45}, {{10, 0}, 45}, {{-10, 0}, -135}, {{0, -10}, -225}};
    for (const Case& c : cases) {
        EXPECT_NEAR(MissleLaunch::headingRotation(kX, Vec2(5, 5), Vec2(5, 5) + c.move), c.rotation, 1e-3)
            << c.move.x << "," << c.move.y;
    }
}

TEST_F(MissleLaunchTest, OnlyTheSingleXFlightIsEasedIn) {
    const Vec2 from(100, 100);
    const Vec2 to(500, 400);
    MissleLaunch plain;
    MissleLaunch eased;
    engine::Node* a = flyer(from);
    engine::Node* b = flyer(from);
    plain.start(a, kX, to, Vec2(1, 8), false, CANDY_COLOR_1);
    eased.start(b, kX, to, Vec2(1, 8), true, CANDY_COLOR_1);
    frames(24);  // half of the 0.8 s
    const auto [p1, p2] = MissleLaunch::controlOffsets(to - from, kX, Vec2(1, 8), 0, 8);
    const Vec2 half = bezier(from, from + p1, from + p2, to, 0.5f);
    // Easing raises the time to the power 1.8, so halfway through the flight the eased flyer is
    // only at t = 0.287.
    const Vec2 slow = bezier(from, from + p1, from + p2, to, std::pow(0.5f, 1.8f));
    EXPECT_NEAR(a->getPositionX(), half.x, 0.5f);
    EXPECT_NEAR(a->getPositionY(), half.y, 0.5f);
    EXPECT_NEAR(b->getPositionX(), slow.x, 0.5f);
    EXPECT_NEAR(b->getPositionY(), slow.y, 0.5f);
}

TEST_F(MissleLaunchTest, ArrivalStopsTheTurningAndCallsBackAfterTheFlight) {
    const Vec2 to(400, 300);
    MissleLaunch launch;
    int arrived = 0;
    launch.setCallback([&] { ++arrived; });
    engine::Node* node = flyer(Vec2(100, 100));
    launch.start(node, kX, to, Vec2(1, 8), false, CANDY_COLOR_2);
    EXPECT_EQ(node->getLocalZOrder(), 100);
    ASSERT_NE(launch.getTrail(), nullptr);
    EXPECT_EQ(launch.getTrail()->getParent(), node->getParent());
    frames(48);
    EXPECT_EQ(node->getPosition(), to);
    EXPECT_EQ(arrived, 0);
    // The node is on its target at frame 48, but the callback may take up to two more frames.
    frames(2);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(launch.getTrail()->getPosition(), to);
    const float rotation = node->getRotation();
    // Moving the node by hand would change its heading if the turning were still running.
    node->setPosition(Vec2(0, 0));
    frames(2);
    EXPECT_EQ(node->getRotation(), rotation) << "no more turning";
    EXPECT_EQ(arrived, 1);
}

TEST_F(MissleLaunchTest, WithoutACallbackArrivalOnlyStopsTheTurning) {
    MissleLaunch launch;
    engine::Node* node = flyer(Vec2(0, 0));
    launch.start(node, kX, Vec2(100, 0), Vec2(0, 0), false, CANDY_COLOR_1);
    frames(52);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

}  // namespace
