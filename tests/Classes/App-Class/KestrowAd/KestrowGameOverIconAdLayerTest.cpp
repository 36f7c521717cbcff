/*
 * Drives the game-over ad strip and the map ad icon against ads stored on disk and small layout
 * files written for the test. The usual path is to store ads for a placement id, initialise that
 * placement's controller, create the layer and add it to the scene, then run time forward. The
 * controllers are singletons shared with the layers, so a layer's content depends on the last init
 * before it was made. The cases cover the slide-in, opening an ad from a cell, the back key, and
 * hiding when there is nothing to show.
 */
#include "App-Class/KestrowAd/KestrowGameOverIconAdLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "App-Class/KestrowAd/KestrowMapIconAdLayer.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/InHouseLayerFixture.h"

namespace {

// Builds the JSON for one plain node bound to a member name with an explicit content size, so that
// the layer under test finds a slot of known width and height.
std::string sized(const std::string& member, float width, float height) {
    return R"({"class": "Node", "member": ")" + member +
           R"(", "properties": [{"name": "contentSize", "type": "size", "value": [)" + std::to_string(width) + ", " +
           std::to_string(height) + "]}]}";
}

class KestrowGameOverIconAdLayerTest : public inhousetest::InHouseLayerTest {
protected:
    void SetUp() override {
        InHouseLayerTest::SetUp();
        // The numbers matter to the cases below: a cell is 120 wide, so three cells take 360,
        // which fits inside the 600 wide slide node.
        writeFile("KestrowGameOverIconAdLayer.ccbi",
                  testsupport::layoutDocument("KestrowGameOverIconAdLayer", 680, 200, sized("nodeSlide", 600, 120)));
        writeFile("KestrowGameOverIconAdCell.ccbi",
                  testsupport::layoutDocument("KestrowGameOverIconAdCell", 120, 120, sized("nodeIconAd", 100, 100)));
        writeFile("KestrowMapIconAdLayer.ccbi",
                  testsupport::layoutDocument("KestrowMapIconAdLayer", 120, 120, sized("nodeIconAd", 100, 100)));
    }

    // Returns null after a recorded failure when the layer cannot be made, so a caller that goes
    // on to use the strip has to check the result first.
    KestrowGameOverIconAdLayer* stripOnScene() {
        KestrowGameOverIconAdLayer* strip = KestrowGameOverIconAdLayer::Layer();
        EXPECT_NE(strip, nullptr);
        if (strip) scene->addChild(strip);
        return strip;
    }
};

TEST_F(KestrowGameOverIconAdLayerTest, ThreeCompleteCreativesSlideInAsThreeCellsOverAboutHalfASecond) {
    storeAds("272", {"ad1", "ad2", "ad3"});
    KestrowTableViewAdController::getInstance()->init("272");
    KestrowGameOverIconAdLayer* strip = stripOnScene();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->getCellCount(), 3);
    ASSERT_NE(strip->getTableView(), nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FLOAT_EQ(strip->getTableView()->getContentOffset().x, -360) << "three cell widths to the left";
    EXPECT_FLOAT_EQ(KestrowGameOverIconAdLayer::slideSeconds(3), 0.55f);
    // The slide for three cells lasts 0.55 seconds. At 0.5 the offset must still be left of zero,
    // and at 0.6 in total it must have reached exactly zero.
    runSeconds(0.5);
    EXPECT_LT(strip->getTableView()->getContentOffset().x, -0.5f) << "still sliding";
    runSeconds(0.1);
    EXPECT_FLOAT_EQ(strip->getTableView()->getContentOffset().x, 0);
    ASSERT_NE(strip->getCell(1)->getIconSlot(), nullptr);
    EXPECT_EQ(strip->getCell(1)->getIconSlot()->getChildrenCount(), 1u) << "the icon, clipped";
}

TEST_F(KestrowGameOverIconAdLayerTest, TouchingTheSecondCellOpensTheSecondAdFullScreen) {
    storeAds("272", {"ad1", "ad2", "ad3"});
    KestrowTableViewAdController::getInstance()->init("272");
    KestrowGameOverIconAdLayer* strip = stripOnScene();
    ASSERT_NE(strip, nullptr);
    // Waits past the 0.55 second slide so that the cells are at rest before one is looked up.
    runSeconds(0.6);
    engine::TableViewCell* second = strip->getTableView()->cellAtIndex(1);
    ASSERT_NE(second, nullptr);
    // Calls the table's touch handler directly with the cell, so no touch position or hit test is
    // involved.
    strip->tableCellTouched(strip->getTableView(), second);
    runSeconds(0.1);
    ASSERT_NE(onScreen(), nullptr);
    EXPECT_EQ(layers()->getCurAdIndex(), 2) << "the second icon entry stands for the ad at index 2";
    EXPECT_EQ(layers()->getAdType(), KestrowAdType_GameOverTable);
}

TEST_F(KestrowGameOverIconAdLayerTest, TheBackKeyStopsAtAStripWithIconsAndPassesAnEmptyOne) {
    // Counts the back key presses that get past the strip to a listener at fixed priority 1.
    int reachedBelow = 0;
    auto* below = engine::EventListenerKeyboard::create();
    below->onKeyReleased = [&](engine::EventKeyboard::KeyCode, engine::Event*) { ++reachedBelow; };
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithFixedPriority(below, 1);

    KestrowTableViewAdController::getInstance()->init("272");
    KestrowGameOverIconAdLayer* empty = stripOnScene();
    EXPECT_FALSE(empty->isVisible()) << "no complete creative hides the strip";
    dispatcher->pressBackKey();
    EXPECT_EQ(reachedBelow, 1);
    // Takes the empty strip away so that the second press meets only the strip with an icon.
    empty->removeFromParent();

    // The controller is initialised again after the ad is stored, and the new strip then has one
    // cell where the first was hidden.
    storeAds("272", {"ad1"});
    KestrowTableViewAdController::getInstance()->init("272");
    KestrowGameOverIconAdLayer* shown = stripOnScene();
    ASSERT_EQ(shown->getCellCount(), 1);
    dispatcher->pressBackKey();
    EXPECT_EQ(reachedBelow, 1) << "the back key has no effect while the strip shows icons";
    // The listener's lambda writes to a local counter by reference, so it is removed before that
    // counter goes out of scope.
    dispatcher->removeEventListener(below);
}

TEST_F(KestrowGameOverIconAdLayerTest, TheMapIconShowsTheNextCompleteIconOrHidesItself) {
    KestrowIconAdController::getInstance()->init("271");
    KestrowMapIconAdLayer* none = KestrowMapIconAdLayer::Layer();
    ASSERT_NE(none, nullptr);
    scene->addChild(none);
    EXPECT_FALSE(none->isVisible());

    storeAds("271", {"ad1"});
    KestrowIconAdController::getInstance()->init("271");
    // A second layer is made after the new init, as the first was built when no ad was stored.
    KestrowMapIconAdLayer* icon = KestrowMapIconAdLayer::Layer();
    scene->addChild(icon);
    EXPECT_TRUE(icon->isVisible());
    ASSERT_NE(icon->getIconSlot(), nullptr);
    EXPECT_EQ(icon->getIconSlot()->getChildrenCount(), 1u);
    EXPECT_EQ(KestrowIconAdController::getInstance()->getCurShowAdIndex(), 0);
}

}  // namespace
