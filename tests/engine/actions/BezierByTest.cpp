/*
 * Nodes move along cubic Bezier curves, and their positions are compared with a separate
 * evaluation of the cubic, with hand-worked values, or with another node on the same curve. The To
 * kind takes absolute points and the By kind takes offsets from where the node starts, so each
 * test places its node before running the action. A subclass also checks that an update can read
 * the position left by the step before.
 */
#include "engine/actions/BezierBy.h"

#include <cmath>
#include <vector>

#include "engine/actions/BezierTo.h"
#include "engine/actions/TweenFunction.h"
#include "tests/engine/actions/ActionFixture.h"

namespace engine::test {
namespace {

using BezierByTest = ActionFixture;

// The four weights sum to 1, so the curve begins at a and ends at d while b and c only pull it. At
// t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Vec2 cubic(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, float t) {
    const float u = 1.0f - t;
    const float wa = u * u * u, wb = 3 * t * u * u, wc = 3 * t * t * u, wd = t * t * t;
    return Vec2(wa * a.x + wb * b.x + wc * c.x + wd * d.x, wa * a.y + wb * b.y + wc * c.y + wd * d.y);
}

TEST_F(BezierByTest, BezierToFollowsTheCubicThroughAbsolutePoints) {
    const Vec2 start(40.0f, 60.0f);
    // The end position comes first in the initializer, ahead of the control points.
    const BezierConfig curve{Vec2(600.0f, 1100.0f), Vec2(100.0f, 700.0f), Vec2(500.0f, 200.0f)};
    node_->setPosition(start);
    node_->runAction(BezierTo::create(0.8f, curve));
    // The 0.8 s are 48 frames, so the samples fall at t = 0.25, 0.5 and 0.75.
    for (int frame = 12; frame <= 36; frame += 12) {
        frames(12);
        const Vec2 expected = cubic(start, curve.controlPoint_1, curve.controlPoint_2,
                                    curve.endPosition, frame / 48.0f);
        EXPECT_NEAR(node_->getPositionX(), expected.x, 2e-2f) << frame;
        EXPECT_NEAR(node_->getPositionY(), expected.y, 2e-2f) << frame;
    }
    frames(12);
    EXPECT_EQ(node_->getPosition(), curve.endPosition);
}

TEST_F(BezierByTest, BezierByPointsAreOffsetsFromTheStart) {
    node_->setPosition(Vec2(100.0f, 100.0f));
    const BezierConfig offsets{Vec2(300.0f, 0.0f), Vec2(0.0f, 200.0f), Vec2(300.0f, 200.0f)};
    node_->runAction(BezierBy::create(1.0f, offsets));
    frames(30);
    // Halfway, x is 0.375 * 0 + 0.375 * 300 + 0.125 * 300 = 150, and y is 0.375 * 200 twice, also
    // 150.
    EXPECT_NEAR(node_->getPositionX(), 100.0f + 150.0f, 1e-2f);
    EXPECT_NEAR(node_->getPositionY(), 100.0f + 150.0f, 1e-2f);
}

// A subclass that turns its target to face the direction of travel, reading the position the
// previous step set.
class FacingBezierTo : public BezierTo {
public:
    static FacingBezierTo* create(float duration, const BezierConfig& config) {
        auto* action = new FacingBezierTo();
        action->initWithDuration(duration, config);
        action->autorelease();
        return action;
    }
    // Overridden so that a copy keeps the facing behaviour; it is rebuilt from the absolute
    // points, as create expects.
    FacingBezierTo* clone() const override { return create(duration_, absoluteConfig_); }
    void update(float t) override {
        if (!target_) return;
        // Taken before the base update moves the target, so that the two points span exactly one
        // step.
        const Vec2 before = getPreviousPosition();
        BezierTo::update(t);
        const Vec2 after = target_->getPosition();
        // atan2 gives radians counted from the right, turned into degrees here. Subtracting from
        // 90 makes travel to the right 90 and travel straight up 0.
        target_->setRotation(90.0f - std::atan2(after.y - before.y, after.x - before.x) * 57.29578f);
    }
};

TEST_F(BezierByTest, SubclassSeesThePreviousPositionOfEachStep) {
    node_->setPosition(Vec2(0.0f, 0.0f));
    // A flat path to the right: the node faces right all the way.
    node_->runAction(FacingBezierTo::create(
        0.5f, BezierConfig{Vec2(300.0f, 0.0f), Vec2(100.0f, 0.0f), Vec2(200.0f, 0.0f)}));
    // The points are evenly spaced, so x is 300t and each of the 30 frames moves the node 10 to
    // the right.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        ASSERT_NEAR(node_->getRotation(), 90.0f, 1e-3f) << "frame " << i + 1;
    }
    EXPECT_EQ(node_->getPosition(), Vec2(300.0f, 0.0f));
}

TEST_F(BezierByTest, ReverseWalksTheSameCurveBackwards) {
    const BezierConfig offsets{Vec2(300.0f, 60.0f), Vec2(20.0f, 250.0f), Vec2(280.0f, -90.0f)};
    auto* forward = BezierBy::create(1.0f, offsets);

    Node* ahead = Node::create();
    scene_->addChild(ahead);
    ahead->setPosition(Vec2(0.0f, 0.0f));
    ahead->runAction(forward);
    frames(45);  // three quarters of the way
    // Kept as a value, because this node goes on moving during the frames stepped below.
    const Vec2 atThreeQuarters = ahead->getPosition();

    node_->setPosition(Vec2(300.0f, 60.0f));
    // The forward action is still running here, so its reverse must not depend on how far it has
    // come. A quarter of the way back is t = 0.75 on the forward curve.
    node_->runAction(forward->reverse());
    frames(15);  // a quarter of the way back
    EXPECT_NEAR(node_->getPositionX(), atThreeQuarters.x, 2e-2f);
    EXPECT_NEAR(node_->getPositionY(), atThreeQuarters.y, 2e-2f);
    frames(45);
    EXPECT_NEAR(node_->getPositionX(), 0.0f, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 0.0f, 1e-3f);
    EXPECT_EQ(BezierTo::create(1.0f, offsets)->reverse(), nullptr);
}

}  // namespace
}  // namespace engine::test
