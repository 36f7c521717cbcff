// The map's developer layer on the sample map in developer mode: item picking, the locks, the
// offset text, the key nudges, the scale and zoom steps and the task-debug table.
#include "Building-Class/Map/BILyMapDebug.h"

#include <gtest/gtest.h>

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BIBuildingMgr.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Classes/GameStoreFixture.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Scene.h"

namespace {

using building::GVar::_lyMapDebug;
using Key = engine::EventKeyboard::KeyCode;

// Runs each test on the sample map with the project's own assets. The debug layer is reached
// through a global pointer that is filled while the map is entered, so the tests check it for null
// before use.
class LyMapDebugTest : public game_test::GameStoreFixture {
protected:
    // The order matters: resource paths come before anything is loaded, the developer flag before
    // enterMap(), which creates the layer, and both parsers before the screen that reads their
    // data. The last frame lets the new screen settle.
    void SetUp() override {
        GameStoreFixture::SetUp();
        files().setResourceRoot(std::string(MARLOWEN_SOURCE_DIR) + "/assets");
        files().addSearchPath("layouts");
        files().addSearchPath("skeletons");
        // Layouts cached by an earlier test may come from other search paths.
        engine::LayoutReader::clearCache();
        building::GVar::_lyMapDebugOpen = true;
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        building::CtlMapParse::getInstance()->parseMap(building::MAP_IDX_1);
        building::MapGrids::getInstance()->parseGrids(building::MAP_IDX_1);
        map_ = building::BuildingMgr::getInstance()->enterMap(building::MAP_IDX_1);
        scene_->addChild(map_);
        engine::Director::getInstance()->stepFrames(1);
    }
    // The scene goes first, while the map data its nodes may use is still there. The flag and the
    // parsers outlive the test, so they are put back to off and to no map for the tests that
    // follow.
    void TearDown() override {
        engine::Director::getInstance()->reset();
        building::GVar::_lyMapDebugOpen = false;
        building::CtlMapDownload::destroyInstance();
        building::CtlMapParse::getInstance()->parseMap(building::MAP_IDX_NONE);
        building::MapGrids::getInstance()->parseGrids(building::MAP_IDX_NONE);
        engine::LayoutReader::clearCache();
        GameStoreFixture::TearDown();
    }
    building::MapItem* item(const std::string& name) const { return map_->getLyScrollview()->getMapItem(name); }

    // Plain pointers that hold no reference: the director and the scene keep the nodes alive, and
    // neither pointer may be used after the reset in TearDown().
    engine::Scene* scene_ = nullptr;
    building::LyMap* map_ = nullptr;
};

TEST_F(LyMapDebugTest, DeveloperModeShowsTheLayerOnTheMap) {
    ASSERT_NE(_lyMapDebug, nullptr);
    // The layer hangs in the popup holder and not in the scroll view, so scrolling the map does
    // not carry it away.
    EXPECT_EQ(_lyMapDebug->getParent(), map_->getPopupHolder());
}

TEST_F(LyMapDebugTest, WithoutTheAdjustLockKeysAndScaleStepsChangeNothing) {
    ASSERT_NE(_lyMapDebug, nullptr);
    _lyMapDebug->touchItem("hall_sofa");
    ASSERT_NE(item("hall_sofa"), nullptr);
    const engine::Vec2 start = item("hall_sofa")->getPosition();
    // The item is chosen at this point but the adjust lock is still off, so neither the key nor
    // the scale step may take effect.
    _lyMapDebug->onKeyPressed(Key::KEY_D, nullptr);
    _lyMapDebug->adjustItemScaleUp();
    EXPECT_EQ(item("hall_sofa")->getPosition(), start);
    EXPECT_FLOAT_EQ(_lyMapDebug->getAdjustItemS(), 1.0f);

    _lyMapDebug->lockAdjustItem(true);
    // Each key moves the item by one: D twice and A once give x = 2 - 1 = 1, W once and S twice
    // give y = 1 - 2 = -1. Q is not a nudge key and changes nothing.
    for (Key key : {Key::KEY_D, Key::KEY_D, Key::KEY_W, Key::KEY_A, Key::KEY_S, Key::KEY_S, Key::KEY_Q})
        _lyMapDebug->onKeyPressed(key, nullptr);
    EXPECT_EQ(item("hall_sofa")->getPosition(), start + engine::Vec2(1, -1));
    // The texts hold the distance from the item's starting place, not its position on the map.
    EXPECT_EQ(_lyMapDebug->getAdjustItemX(), "1");
    EXPECT_EQ(_lyMapDebug->getAdjustItemY(), "-1");
    // More steps than the way from 1.0 to 0 takes. Without the stop the scale would turn negative
    // and mirror the item.
    for (int step = 0; step < 150; ++step) _lyMapDebug->adjustItemScaleDown();
    EXPECT_FLOAT_EQ(_lyMapDebug->getAdjustItemS(), 0.0f) << "scaling down stops at 0";
    EXPECT_FLOAT_EQ(item("hall_sofa")->getScale(), 0.0f);
}

TEST_F(LyMapDebugTest, TheLocksKeepTheChosenItemsAndTheOffsetFollowsEveryScroll) {
    ASSERT_NE(_lyMapDebug, nullptr);
    // With both locks off, one touch sets the centre item and the adjust item together.
    _lyMapDebug->touchItem("hall_sofa");
    _lyMapDebug->touchItem("");
    EXPECT_EQ(_lyMapDebug->getCenterItemName(), "hall_sofa") << "empty ground leaves the choice";
    EXPECT_EQ(_lyMapDebug->getAdjustItemName(), "hall_sofa");

    _lyMapDebug->lockCenterItem(true);
    // The centre lock holds just the centre item, so this touch still moves the adjust item on to
    // the cat.
    _lyMapDebug->touchItem("hall_cat");
    EXPECT_EQ(_lyMapDebug->getCenterItemName(), "hall_sofa");
    EXPECT_EQ(_lyMapDebug->getAdjustItemName(), "hall_cat");
    building::LyMapScrollView* view = map_->getLyScrollview();
    const float zoom = view->getZoomScale();
    // An item's centre depends on the zoom, so the current one has to be passed for the difference
    // below to come out right.
    const engine::Vec2 centre = building::CtlMapParse::getInstance()->getItemCenterPosition("hall_sofa", zoom);
    // The text cuts both parts towards zero: 12.7 becomes 12 and -40.2 becomes -40, where rounding
    // down would give -41. It is read with no frame in between, so the scroll itself updates it.
    view->setContentOffset(centre + engine::Vec2(12.7f, -40.2f), false);
    EXPECT_EQ(_lyMapDebug->getCenterOffPos(), "12,-40");

    _lyMapDebug->lockCenterItem(false);
    EXPECT_EQ(_lyMapDebug->getCenterItemName(), "");
    EXPECT_FLOAT_EQ(_lyMapDebug->getScrollviewScale(), 1.0f);
    // With no centre item left there is nothing to measure from, so the text stays empty although
    // the view scrolls.
    view->setContentOffset(centre, false);
    EXPECT_EQ(_lyMapDebug->getCenterOffPos(), "");
}

TEST_F(LyMapDebugTest, TheTaskButtonOpensOneTable) {
    ASSERT_NE(_lyMapDebug, nullptr);
    auto* button = dynamic_cast<building::QCoreBtn*>(_lyMapDebug->getByName("debugBtnTask"));
    ASSERT_NE(button, nullptr);
    // An unset callback should fail here instead of being called below.
    ASSERT_TRUE(static_cast<bool>(button->clickCallback));
    button->clickCallback(button, -1);
    button->clickCallback(button, -1);
    int tables = 0;
    // The table is a child of the scene, not of the debug layer. Each comparison adds 0 or 1, so a
    // second table from the second click would make the sum 2.
    for (engine::Node* child : scene_->getChildren()) tables += child->getName() == building::LyMapDebug::kTableName;
    EXPECT_EQ(tables, 1);
}

}  // namespace
