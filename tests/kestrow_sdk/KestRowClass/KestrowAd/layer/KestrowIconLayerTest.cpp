#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowIconLayer.h"

#include <gtest/gtest.h>

#include "InHouseLayerFixture.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/KestrowTableViewLayer.h"

namespace {

using inhousetest::InHouseLayerTest;

class KestrowIconLayerTest : public InHouseLayerTest {};

TEST_F(KestrowIconLayerTest, AnIconTwiceAsWideAsItsParentIsDrawnAtHalfSizeCentredAndClipped) {
    testsupport::CreativeParts wide;
    wide.iconWidth = 200;
    wide.iconHeight = 160;
    testsupport::writeCreativeFolder(writable(), "ad1", wide);
    KestrowIconLayer* icon = KestrowIconLayer::Layer(writable() + "ad1/ad1_adIcon.ccbi");
    ASSERT_NE(icon, nullptr);
    engine::Node* parent = engine::Node::create();
    parent->setContentSize(engine::Size(100, 80));
    scene->addChild(parent);
    engine::AnimationManager::setRecordingPlays(true);
    engine::AnimationManager::clearPlayRecords();
    icon->toParentLayer(parent);

    auto* clip = dynamic_cast<engine::ClippingNode*>(icon->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), parent);
    EXPECT_FALSE(clip->isInverted());
    EXPECT_EQ(clip->getContentSize(), engine::Size(100, 80));
    auto* stencil = dynamic_cast<engine::LayerColor*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(stencil->getContentSize(), engine::Size(100, 80));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
    const engine::Rect box = icon->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMidX(), 50);
    EXPECT_FLOAT_EQ(box.getMidY(), 40);
    EXPECT_FLOAT_EQ(box.size.width, 100);
    ASSERT_FALSE(engine::AnimationManager::playRecords().empty());
    EXPECT_EQ(engine::AnimationManager::playRecords().front().timeline, "open");
    engine::AnimationManager::setRecordingPlays(false);
}

TEST_F(KestrowIconLayerTest, AMissingIconLayoutGivesNoneAndRegistersNothingLasting) {
    EXPECT_EQ(KestrowIconLayer::Layer(writable() + "gone/gone_adIcon.ccbi"), nullptr);
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    EXPECT_EQ(library->getNodeLoader("gone_adIcon"), nullptr);
}

TEST_F(KestrowIconLayerTest, WithOneCompleteAdTheStripIsHidden) {
    openMapIconAd({"ad1"});
    ASSERT_NE(onScreen(), nullptr);
    auto* strip = dynamic_cast<KestrowTableViewLayer*>(onScreen()->getTableViewSlot()->getChildren().at(0));
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(strip->getTableView(), nullptr);
}

}  // namespace
