/*
 * Builds small node trees and one picture on disk, passes them to the helpers of UIUtil and
 * building::UIUtil, and checks the nodes that come back or change. The sprite frame cache and the
 * picture directory outlast a single test object, so TearDown clears both before the base fixture
 * is torn down.
 */
#include "Match3-Class/Common/Utils/UIUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "Building-Class/Common/Utils/BIUIUtil.h"
#include "EngineTestFixture.h"
#include "PngFixture.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

class UIUtilTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // The cache is a singleton: a frame left under "cell.png" could still be found by name in
        // a later test.
        engine::SpriteFrameCache::getInstance()->reset();
        std::filesystem::remove_all(directory());
        EngineTest::TearDown();
    }
    static std::filesystem::path directory() {
        // The process id keeps test processes that run side by side from deleting each other's
        // pictures.
        return std::filesystem::temp_directory_path() / ("uiutil_test_" + std::to_string(::getpid()));
    }
};

TEST_F(UIUtilTest, ProgressTimerTakesTheSpritesPlaceAndHidesIt) {
    auto* holder = engine::Node::create();
    scene_->addChild(holder);
    auto* sprite = engine::Sprite::create();
    sprite->setScaleX(2);
    sprite->setScaleY(0.5f);
    sprite->setPosition(30, 40);
    sprite->setRotation(15);
    holder->addChild(sprite);

    // The first four values come back as midpoint (0, 0.5) and bar change rate (1, 0), and true as
    // the reversed direction.
    s_progress_args args{0, 0.5f, 1, 0, true, 1};
    engine::ProgressTimer* timer = UIUtil::createProgressTimeFromSprite(sprite, args);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getParent(), holder);
    EXPECT_EQ(timer->getSprite(), sprite);
    EXPECT_EQ(timer->getType(), engine::ProgressTimer::Type::BAR);
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 0.5f));
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 0));
    EXPECT_TRUE(timer->isReverseDirection());
    EXPECT_EQ(timer->getScaleX(), 2);
    EXPECT_EQ(timer->getScaleY(), 0.5f);
    EXPECT_EQ(timer->getPosition(), Vec2(30, 40));
    EXPECT_EQ(timer->getRotation(), 15);
    EXPECT_FALSE(sprite->isVisible());

    EXPECT_EQ(UIUtil::createProgressTimeFromSprite(nullptr, args), nullptr);
}

TEST_F(UIUtilTest, AdaptiveWinSizeFitsTheTighterSide) {
    director()->setDesignResolutionSize(680, 1200, engine::ResolutionPolicy::EXACT_FIT);
    auto* node = engine::Node::create();
    // The ratios are 680 / 1360 = 0.5 and 1200 / 1200 = 1; the smaller one goes to both axes, so
    // the node fits without distortion.
    node->setContentSize(engine::Size(1360, 1200));
    UIUtil::adaptiveWinSize(node);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);

    // A content size of 0 gives no ratio to scale by, so the scale stays 1.
    auto* sizeless = engine::Node::create();
    UIUtil::adaptiveWinSize(sizeless);
    EXPECT_EQ(sizeless->getScale(), 1);
    UIUtil::adaptiveWinSize(nullptr);
}

TEST_F(UIUtilTest, GetSpriteUPrefersTheFrameThenThePictureElseNull) {
    const std::string picture = (directory() / "pic.png").string();
    ASSERT_TRUE(testing_support::writePng(picture, 6, 3));
    // The frame cuts 3 x 3 out of the 6 x 3 picture, so the size of a result tells which source it
    // came from.
    auto* frame = engine::SpriteFrame::create(picture, engine::Rect(0, 0, 3, 3));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "cell.png");

    engine::Sprite* fromFrame = UIUtil::getSpriteU("cell.png");
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getSpriteFrame()->getRect().size, engine::Size(3, 3));

    engine::Sprite* fromFile = building::UIUtil::getSpriteU(picture);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), engine::Size(6, 3));

    EXPECT_EQ(UIUtil::getSpriteU("nothing.png"), nullptr);
}

TEST_F(UIUtilTest, VisibleParentsLooksAtAncestorsOnly) {
    auto* top = engine::Node::create();
    auto* middle = engine::Node::create();
    auto* leaf = engine::Node::create();
    scene_->addChild(top);
    top->addChild(middle);
    middle->addChild(leaf);

    // The leaf's own flag does not count; hiding top does, although it is two levels up.
    leaf->setVisible(false);
    EXPECT_TRUE(UIUtil::hasVisibleParents(leaf));
    top->setVisible(false);
    EXPECT_FALSE(UIUtil::hasVisibleParents(leaf));
    EXPECT_FALSE(building::UIUtil::hasVisibleParents(middle));
    EXPECT_TRUE(UIUtil::hasVisibleParents(top));
}
