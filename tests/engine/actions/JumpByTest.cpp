#include "engine/actions/JumpBy.h"

#include "engine/actions/JumpTo.h"
#include "engine/base/RefPtr.h"
#include "tests/engine/actions/ActionFixture.h"

namespace engine::test {
namespace {

using JumpByTest = ActionFixture;

// The path: the straight line plus height * 4p(1 - p) per hop.
TEST_F(JumpByTest, PathIsTheLinePlusAParabolaPerHop) {
    struct Row {
        float height;
        int jumps;
        int frame;  // of 60 in one second
        Vec2 expectedOffset;
    };
    const Row rows[] = {
        {50.0f, 1, 15, Vec2(15.0f, 6.0f + 37.5f)},
        {50.0f, 1, 30, Vec2(30.0f, 12.0f + 50.0f)},
        {-80.0f, 1, 30, Vec2(30.0f, 12.0f - 80.0f)},   // a dip
        {0.0f, 1, 45, Vec2(45.0f, 18.0f)},              // no lift: the line
        {40.0f, 2, 15, Vec2(15.0f, 6.0f + 40.0f)},      // top of the first of two hops
        {40.0f, 2, 30, Vec2(30.0f, 12.0f)},             // touching down between hops
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "height " << row.height << " jumps " << row.jumps
                                        << " frame " << row.frame);
        node_->stopAllActions();
        node_->setPosition(Vec2(0.0f, 0.0f));
        node_->runAction(JumpBy::create(1.0f, Vec2(60.0f, 24.0f), row.height, row.jumps));
        frames(row.frame);
        EXPECT_NEAR(node_->getPositionX(), row.expectedOffset.x, 1e-2f);
        EXPECT_NEAR(node_->getPositionY(), row.expectedOffset.y, 1e-2f);
    }
}

TEST_F(JumpByTest, JumpToTakesItsOffsetFromThePositionAtTheStart) {
    node_->setPosition(Vec2(100.0f, 100.0f));
    node_->runAction(JumpTo::create(1.0f, Vec2(40.0f, 100.0f), 30.0f, 1));
    frames(30);
    EXPECT_NEAR(node_->getPositionX(), 70.0f, 1e-2f);
    EXPECT_NEAR(node_->getPositionY(), 130.0f, 1e-2f);
    frames(30);
    EXPECT_EQ(node_->getPosition(), Vec2(40.0f, 100.0f));
}

TEST_F(JumpByTest, ReverseJumpsBackAndCloneJumpsAgain) {
    // Held: it is used again after it has run and been dropped.
    RefPtr<JumpBy> jump = JumpBy::create(0.5f, Vec2(20.0f, -4.0f), 10.0f, 2);
    node_->setPosition(Vec2(0.0f, 0.0f));
    node_->runAction(jump.get());
    frames(30);
    node_->runAction(jump->reverse());
    frames(30);
    EXPECT_NEAR(node_->getPositionX(), 0.0f, 1e-5f);
    EXPECT_NEAR(node_->getPositionY(), 0.0f, 1e-5f);
    node_->runAction(jump->clone());
    frames(30);
    EXPECT_EQ(node_->getPosition(), Vec2(20.0f, -4.0f));
    EXPECT_EQ(JumpTo::create(0.5f, Vec2(1.0f, 1.0f), 1.0f, 1)->reverse(), nullptr);
}

}  // namespace
}  // namespace engine::test
