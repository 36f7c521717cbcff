/*
 * Checks how much of a sprite a progress timer shows, as a bar or a radial sweep, by reading the
 * regions, angles and percentages it reports. The bar cases set midpoint, rate, direction and
 * percentage together and compare the resulting rectangles. One test lets actions drive the
 * percentage through the frames of a running scene. The last one starts without a sprite and
 * follows frames and opacity to the sprite set later.
 */
#include "engine/scene/ProgressTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "TempAssets.h"
#include "engine/actions/ProgressTo.h"

using engine::ProgressTimer;
using engine::Rect;
using engine::Vec2;

class ProgressTimerTest : public TempAssets {
protected:
    ProgressTimer* makeBar(const Vec2& midpoint, const Vec2& rate, float percentage, bool reverse = false) {
        auto* timer = ProgressTimer::create(engine::Sprite::create("bar.png"));
        // A new timer is radial and reports no bar regions, so the type has to be set for the
        // rectangles to exist.
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(midpoint);
        timer->setBarChangeRate(rate);
        timer->setReverseDirection(reverse);
        timer->setPercentage(percentage);
        return timer;
    }
    void SetUp() override {
        TempAssets::SetUp();
        writePng("bar.png", 300, 30);
    }
};

static void expectRects(const std::vector<Rect>& actual, const std::vector<Rect>& expected) {
    // This check is fatal because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].origin.x, expected[i].origin.x, 1e-6);
        EXPECT_NEAR(actual[i].origin.y, expected[i].origin.y, 1e-6);
        EXPECT_NEAR(actual[i].size.width, expected[i].size.width, 1e-6);
        EXPECT_NEAR(actual[i].size.height, expected[i].size.height, 1e-6);
    }
}

TEST_F(ProgressTimerTest, BarRegionsFollowMidpointRateAndDirection) {
    // Rectangles are fractions of the sprite, measured from its bottom-left corner. The midpoint
    // is where the bar grows from, and an axis with rate 0 stays at full length. At 25 percent
    // from midpoint x = 1 the bar is 0.25 wide and starts at 0.75; at 50 percent from the centre
    // it is 0.5 wide and starts at 0.25. Reversed, 30 percent leaves the part from 0.3 to 1, after
    // a first rectangle of no width.
    const struct {
        const char* name;
        Vec2 midpoint, rate;
        float percentage;
        bool reverse;
        std::vector<Rect> shown;
    } cases[] = {
        {"left to right", {0, 0.5f}, {1, 0}, 30, false, {Rect(0, 0, 0.3f, 1)}},
        {"empty", {0, 0.5f}, {1, 0}, 0, false, {Rect(0, 0, 0, 1)}},
        {"full", {0, 0.5f}, {1, 0}, 100, false, {Rect(0, 0, 1, 1)}},
        {"right to left", {1, 0.5f}, {1, 0}, 25, false, {Rect(0.75f, 0, 0.25f, 1)}},
        {"from the centre both ways", {0.5f, 0.5f}, {1, 1}, 50, false, {Rect(0.25f, 0.25f, 0.5f, 0.5f)}},
        {"bottom up", {0.5f, 0}, {0, 1}, 40, false, {Rect(0, 0, 1, 0.4f)}},
        {"reversed shows the rest", {0, 0.5f}, {1, 0}, 30, true, {Rect(0, 0, 0, 1), Rect(0.3f, 0, 0.7f, 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRects(makeBar(c.midpoint, c.rate, c.percentage, c.reverse)->getBarRegions(), c.shown);
    }
}

TEST_F(ProgressTimerTest, CopiesTheSpriteAndClampsItsSettings) {
    auto* sprite = engine::Sprite::create("bar.png");
    auto* timer = ProgressTimer::create(sprite);
    EXPECT_EQ(timer->getSprite(), sprite);
    EXPECT_EQ(timer->getContentSize(), engine::Size(300, 30));
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
    timer->setPercentage(150);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-3);
    EXPECT_EQ(timer->getPercentage(), 0);
    // Each axis is clamped to 0..1 separately, so (-1, 2) becomes (0, 1).
    timer->setMidpoint(Vec2(-1, 2));
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));

    timer->setPercentage(25);
    // A quarter of the full 360 degrees; reversing the direction only flips the sign.
    EXPECT_FLOAT_EQ(timer->getRadialSweep(), 90);
    timer->setReverseDirection(true);
    EXPECT_FLOAT_EQ(timer->getRadialSweep(), -90);
    // The type is still radial here, so there are no bar regions whatever the percentage is.
    EXPECT_TRUE(timer->getBarRegions().empty());

    timer->setOpacity(128);
    EXPECT_EQ(sprite->getOpacity(), 128);
    EXPECT_NE(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, ProgressToReachesItsValueExactlyAtItsDuration) {
    auto* scene = runScene();
    auto* timer = makeBar({0, 0.5f}, {1, 0}, 20);
    scene->addChild(timer);
    timer->runAction(engine::ProgressTo::create(1.0f, 70));
    step(30);
    // 30 frames of 1/60 s are half of the duration: 20 + 0.5 * (70 - 20) = 45.
    EXPECT_NEAR(timer->getPercentage(), 45, 0.01);
    step(30);
    // Compared without a tolerance: the final step has to land on the target itself.
    EXPECT_EQ(timer->getPercentage(), 70);
    // This action brings its own start value, 100, and does not go on from the 70 reached before.
    timer->runAction(engine::ProgressFromTo::create(0.5f, 100, 0));
    step(30);
    EXPECT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, ATimerMadeWithoutASpriteTakesFramesAndOpacityOnceItHasOne) {
    auto* timer = ProgressTimer::create();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getSprite(), nullptr);
    writePng("other.png", 20, 10);
    engine::SpriteFrame* frame =
        engine::SpriteFrame::createWithTexture(engine::TextureCache::getInstance()->addImage("other.png"),
                                               Rect(0, 0, 20, 10));
    timer->setSpriteFrame(frame);  // nothing to show it on
    EXPECT_EQ(timer->getSprite(), nullptr);

    auto* sprite = engine::Sprite::create("bar.png");
    timer->setSprite(sprite);
    // With a sprite in place, the same call now changes the sprite, from 300 by 30 to the frame's
    // 20 by 10.
    timer->setSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(20, 10));

    auto* parent = engine::Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->addChild(timer);
    timer->setCascadeOpacityEnabled(true);
    // The timer hands its cascade flag on to the sprite; without that, the parent's opacity would
    // stop at the timer.
    EXPECT_TRUE(sprite->isCascadeOpacityEnabled());
    parent->setOpacity(100);
    EXPECT_EQ(timer->getDisplayedOpacity(), 100);
    EXPECT_EQ(sprite->getDisplayedOpacity(), 100) << "the parent's opacity reaches the sprite";
}
