/*
 * Drives a streak frame by frame through the fixture's scene and checks how its points are laid,
 * expire and stay bounded.
 */
#include "engine/scene/MotionStreak.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"

namespace engine {
namespace {

class MotionStreakTest : public testing::EngineTest {
protected:
    MotionStreak* makeStreak() {
        MotionStreak* streak = MotionStreak::create(0.3f, 5, 80, Color3B::WHITE, "streak_missing.png");
        scene_->addChild(streak);
        return streak;
    }
};

TEST_F(MotionStreakTest, LaysAPointPerMinimumSegmentAndDropsThemAfterTheFadeTime) {
    MotionStreak* streak = makeStreak();
    step();
    EXPECT_EQ(streak->getPointCount(), 1u);
    for (int frame = 0; frame < 6; ++frame) {
        // Moves of 2 units reach 6 after three frames, the first distance past the minimum of 5,
        // so points land at x = 6 and x = 12 besides the one at 0.
        streak->setPosition(streak->getPosition() + Vec2(2, 0));  // a point every third frame
        step();
    }
    EXPECT_EQ(streak->getPointCount(), 3u);
    EXPECT_EQ(streak->getPoints().back().position, Vec2(12, 0));
    step(19);  // 0.3 s after the last point was laid, standing still
    EXPECT_EQ(streak->getPointCount(), 0u);
}

TEST_F(MotionStreakTest, AFastStreakKeepsItsNewestPointsInAFixedStore) {
    MotionStreak* streak = makeStreak();
    for (int frame = 1; frame <= 200; ++frame) {
        streak->setPosition(Vec2(10.0f * frame, 0));
        step();
    }
    const auto points = streak->getPoints();
    ASSERT_FALSE(points.empty());
    // Each frame moves 10 units, enough for a point of its own, so 200 frames lay far more than
    // are kept: the 0.3 s fade covers about 18 frames.
    EXPECT_LE(points.size(), 20u);
    EXPECT_EQ(points.back().position, Vec2(2000, 0));
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].position.x, points[i - 1].position.x);
}

TEST_F(MotionStreakTest, RefusesATrailThatCannotFade) {
    EXPECT_EQ(MotionStreak::create(0, 5, 80, Color3B::WHITE, "streak_missing.png"), nullptr);
    EXPECT_EQ(MotionStreak::create(0.3f, 5, 0, Color3B::WHITE, "streak_missing.png"), nullptr);
}

}  // namespace
}  // namespace engine
