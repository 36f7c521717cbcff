/*
 * Actions run on nodes of the fixture's scene while the tests step frames of 1/60 s and compare
 * the nodes with values worked out by hand. A test reaches a running action through its tag,
 * through the scheduler's time scale, or through a copy or reverse made from it. Counting frames
 * tells how far an action has come, so a changed duration needs changed frame counts too.
 */
#include "engine/actions/Action.h"

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "tests/engine/actions/ActionFixture.h"

namespace engine::test {
namespace {

using ActionTest = ActionFixture;

TEST_F(ActionTest, TagsFindAndStopOneActionAndLeaveTheOthers) {
    auto* zoom = ScaleTo::create(1.0f, 2.0f);
    zoom->setTag(7);
    auto* move = MoveBy::create(1.0f, Vec2(60.0f, 0.0f));
    move->setTag(8);
    node_->runAction(zoom);
    node_->runAction(move);
    EXPECT_EQ(node_->getActionByTag(7), zoom);
    EXPECT_EQ(node_->getActionByTag(8), move);
    EXPECT_EQ(node_->getActionByTag(9), nullptr);

    // Both actions last a second, so each is halfway when the zoom is stopped.
    frames(30);
    node_->stopActionByTag(7);
    EXPECT_EQ(node_->getActionByTag(7), nullptr);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    // Read after the stop, so that even a small later write by the zoom would break the exact
    // comparison below.
    const float scaleWhenStopped = node_->getScaleX();
    frames(30);
    EXPECT_EQ(node_->getScaleX(), scaleWhenStopped);
    // The move adds 60 over its 60 frames, so the 70 relies on the fixture placing the node at x =
    // 10.
    EXPECT_EQ(node_->getPositionX(), 70.0f);
}

// A button zoom: each press stops the running zoom by its tag and starts a new one.
TEST_F(ActionTest, RestartingATaggedActionReplacesTheRunningOne) {
    constexpr int kZoomTag = 1001;
    auto press = [this](float to) {
        // The first press finds nothing under the tag, which must be harmless. Stopping comes
        // before running, or two actions would share the tag.
        node_->stopActionByTag(kZoomTag);
        Action* zoom = ScaleTo::create(0.05f, to);
        zoom->setTag(kZoomTag);
        node_->runAction(zoom);
    };
    press(1.1f);
    frames(1);
    // Only one of the first zoom's three frames (0.05 s) has run, so this press interrupts it.
    press(1.0f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    frames(3);
    EXPECT_EQ(node_->getScaleX(), 1.0f);
    EXPECT_EQ(node_->getActionByTag(kZoomTag), nullptr);
}

TEST_F(ActionTest, TimeScaleSpeedsActionsUnderTheScene) {
    director_->getScheduler()->setTimeScale(1.6f);
    node_->setPosition(Vec2(0.0f, 0.0f));
    node_->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    frames(30);  // half a second of frames runs 0.8 s of the action
    EXPECT_NEAR(node_->getPositionX(), 80.0f, 1e-2f);
    frames(7);  // 37 frames: 0.9867 s
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    frames(1);  // 38 frames: done
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    // The 38th frame brings the time to 38 * 1.6 / 60 = 1.013 s. Progress has to stop at 1, or x
    // would end near 101.3.
    EXPECT_EQ(node_->getPositionX(), 100.0f);
}

TEST_F(ActionTest, CloneOfARunningActionStartsFromTheBeginning) {
    node_->setPosition(Vec2(0.0f, 0.0f));
    auto* fade = EaseIn::create(FadeTo::create(0.5f, 0), 2.0f);
    node_->runAction(fade);
    frames(15);
    Node* twin = Node::create();
    scene_->addChild(twin);
    // The copy is taken when the fade is halfway, and must not inherit that elapsed time.
    twin->runAction(fade->clone());
    frames(15);
    EXPECT_EQ(node_->getOpacity(), 0);
    // Half the time eased at rate 2 is 0.5 * 0.5 = 0.25 of the way, about 191. A plain fade would
    // be near 127, and a copy that kept the elapsed time would already be at 0.
    EXPECT_GT(twin->getOpacity(), 128);  // a quarter of the eased way: 255 * (1 - 0.25)
    frames(15);
    EXPECT_EQ(twin->getOpacity(), 0);
}

// Every By action's reverse undoes it; the To actions have none.
TEST_F(ActionTest, ReverseUndoesTheRelativeKinds) {
    node_->setPosition(Vec2(5.0f, 5.0f));
    node_->setScale(2.0f);
    node_->setColor(Color3B(100, 100, 100));
    // Held: frames drain the pool, and the later kinds are used after some frames.
    RefPtr<FiniteTimeAction> kinds[] = {
        MoveBy::create(0.1f, Vec2(30.0f, -8.0f)), ScaleBy::create(0.1f, 0.5f, 4.0f),
        RotateBy::create(0.1f, 45.0f), TintBy::create(0.1f, 50, -50, 20),
        JumpBy::create(0.1f, Vec2(10.0f, 10.0f), 20.0f, 2), DelayTime::create(0.1f),
    };
    for (const RefPtr<FiniteTimeAction>& kind : kinds) {
        // The reverse is made before the kind has run, so it can draw only on the kind's own
        // parameters. The two halves take 0.2 s, the 12 frames below, and leave the node ready for
        // the next kind.
        node_->runAction(Sequence::create(kind.get(), kind->reverse()));
        frames(12);
        EXPECT_NEAR(node_->getPositionX(), 5.0f, 1e-4f);
        EXPECT_NEAR(node_->getPositionY(), 5.0f, 1e-4f);
        EXPECT_NEAR(node_->getScaleX(), 2.0f, 1e-5f);
        EXPECT_NEAR(node_->getScaleY(), 2.0f, 1e-5f);
        EXPECT_NEAR(node_->getRotation(), 0.0f, 1e-5f);
        EXPECT_EQ(node_->getColor().r, 100);
        EXPECT_EQ(node_->getColor().g, 100);
    }
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(0.2f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(0.2f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_EQ(MoveTo::create(0.1f, Vec2())->reverse(), nullptr);
    EXPECT_EQ(ScaleTo::create(0.1f, 1.0f)->reverse(), nullptr);
    // Undoing a scale means dividing by its factor, which a factor of 0 does not allow.
    EXPECT_EQ(ScaleBy::create(0.1f, 0.0f)->reverse(), nullptr);
    EXPECT_EQ(FadeTo::create(0.1f, 3)->reverse(), nullptr);
}

}  // namespace
}  // namespace engine::test
