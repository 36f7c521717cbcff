/*
 * Checks that the parts of a spawn start together, end at their own times and are rescaled or
 * reversed as a group. Each test runs a spawn on the fixture's node and reads scale, position,
 * rotation or opacity after a number of frames of 1/60 s.
 */
#include "engine/actions/Spawn.h"

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "tests/engine/actions/ActionFixture.h"

namespace engine::test {
namespace {

using SpawnTest = ActionFixture;

TEST_F(SpawnTest, PartsRunTogetherAndEachEndsOnItsOwnTime) {
    int calls = 0;
    node_->setPosition(Vec2(0.0f, 0.0f));
    auto* spawn = Spawn::create(MoveBy::create(0.1f, Vec2(10.0f, 0.0f)), ScaleTo::create(0.05f, 2.0f),
                                CallFunc::create([&] { ++calls; }), nullptr);
    // The spawn lasts as long as its longest part.
    EXPECT_EQ(spawn->getDuration(), 0.1f);
    node_->runAction(spawn);
    frames(1);
    EXPECT_EQ(calls, 1);
    // One frame is a third of the scale's 0.05 s and a sixth of the move's 0.1 s: scale 1.33, x
    // 1.67.
    EXPECT_NEAR(node_->getScaleX(), 1.0f + kFrame / 0.05f, 1e-4f);
    EXPECT_NEAR(node_->getPositionX(), 10.0f * kFrame / 0.1f, 1e-4f);
    frames(2);
    EXPECT_EQ(node_->getScaleX(), 2.0f);
    // The scale is over: the spawn no longer writes it.
    node_->setScale(5.0f);
    frames(3);
    EXPECT_EQ(node_->getScaleX(), 5.0f);
    EXPECT_EQ(node_->getPositionX(), 10.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// A jump beside a scale that itself is a sequence: both end on their end values.
TEST_F(SpawnTest, SequenceInsideASpawnEndsWithIt) {
    node_->setPosition(Vec2(0.0f, 0.0f));
    node_->runAction(Spawn::create(
        JumpTo::create(0.5f, Vec2(50.0f, 0.0f), 100.0f, 1),
        Sequence::create(ScaleTo::create(0.2f, 1.2f), DelayTime::create(0.15f), ScaleTo::create(0.15f, 1.0f))));
    // 12 frames are 0.2 s, the end of the first scale. The inner parts add up to 0.5 s, as long as
    // the jump.
    frames(12);
    EXPECT_EQ(node_->getScaleX(), 1.2f);
    frames(18);
    EXPECT_EQ(node_->getScaleX(), 1.0f);
    EXPECT_EQ(node_->getPosition(), Vec2(50.0f, 0.0f));
}

TEST_F(SpawnTest, ReverseEndsThePartsTogether) {
    node_->setPosition(Vec2(0.0f, 0.0f));
    RefPtr<Spawn> spawn = Spawn::create(MoveBy::create(0.2f, Vec2(10.0f, 0.0f)), RotateBy::create(0.1f, 90.0f));
    node_->runAction(spawn.get());
    frames(12);
    // The shorter rotation is delayed by 0.2 - 0.1 = 0.1 s, so that the reverse mirrors the
    // original in time: x is back at 5 before the angle starts to fall.
    node_->runAction(spawn->reverse());
    frames(6);  // the rotation waits for the move's second half
    EXPECT_EQ(node_->getRotation(), 90.0f);
    EXPECT_NEAR(node_->getPositionX(), 5.0f, 1e-3f);
    frames(6);
    EXPECT_EQ(node_->getRotation(), 0.0f);
    EXPECT_EQ(node_->getPositionX(), 0.0f);
}

TEST_F(SpawnTest, SettingTheDurationRescalesEveryPart) {
    auto* spawn = Spawn::create(MoveBy::create(0.2f, Vec2(10.0f, 0.0f)), FadeOut::create(0.1f));
    spawn->setDuration(0.1f);
    EXPECT_EQ(spawn->getDuration(), 0.1f);
    node_->runAction(spawn);
    // Halving the total halves the fade as well, to 0.05 s or three frames.
    frames(3);
    EXPECT_EQ(node_->getOpacity(), 0);
    frames(3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::test
