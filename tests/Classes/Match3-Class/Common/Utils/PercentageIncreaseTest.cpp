/*
 * Runs the counting action on a label in a stepped scene and reads the text it shows along the
 * way. Sixty steps make one second, so 30 steps of a one-second count from 0 to 100 show 50.
 */
#include "Match3-Class/Common/Utils/PercentageIncrease.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/scene/Label.h"

class PercentageIncreaseTest : public engine::testing::EngineTest {
protected:
    engine::Label* label() {
        auto* node = engine::Label::create();
        scene_->addChild(node);
        return node;
    }
};

TEST_F(PercentageIncreaseTest, CountsFromStartThroughHalfwayToEnd) {
    auto* text = label();
    text->runAction(PercentageIncrease::create(1.0f, 0, 100));
    EXPECT_EQ(text->getString(), "0");  // shown when the action starts
    step(30);
    EXPECT_EQ(text->getString(), "50");
    step(30);
    EXPECT_EQ(text->getString(), "100");
    EXPECT_EQ(text->getNumberOfRunningActions(), 0u);
}

// The rate is a whole number: 101 / 2 s = 50.5 becomes 50. After 119 steps the label shows 99,
// from 50 x 119 / 60, and the last step sets 101 itself, not the 100 the rate would give.
TEST_F(PercentageIncreaseTest, ATruncatedRateStillEndsOnTheEndValue) {
    auto* text = label();
    auto* count = PercentageIncrease::create(2.0f, 0, 101);
    EXPECT_EQ(count->getRate(), 50);
    text->runAction(count);
    step(60);
    EXPECT_EQ(text->getString(), "50");
    step(59);
    EXPECT_EQ(text->getString(), "99");
    step(1);
    EXPECT_EQ(text->getString(), "101");
}

TEST_F(PercentageIncreaseTest, CountsDown) {
    auto* text = label();
    text->runAction(PercentageIncrease::create(1.0f, 10, -10));
    step(15);
    EXPECT_EQ(text->getString(), "5");
    step(45);
    EXPECT_EQ(text->getString(), "-10");
}

TEST_F(PercentageIncreaseTest, WithoutDurationItShowsTheEndValue) {
    auto* text = label();
    text->runAction(PercentageIncrease::create(0.0f, 3, 9));
    step();
    EXPECT_EQ(text->getString(), "9");
}
