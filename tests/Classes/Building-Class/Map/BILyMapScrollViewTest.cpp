/*
 * Drives the map's scroll view through a real map screen on a stepped clock and checks which items
 * it builds and shows, how a held press leads to the item picker, when it announces that it is
 * waiting, and which offset it saves. The fixture writes a small map, grid and saved progress,
 * then enter() puts the screen at a known zoom and offset. From there the tests send touches
 * straight to the dispatcher and advance time with tick(), which also keeps the frame number that
 * the await listener records.
 */
#include "Building-Class/Map/BILyMapScrollView.h"

#include <gtest/gtest.h>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BILyItemPicker.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIMapItem.h"
#include "MapItemsFixture.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"

namespace game_test {
namespace {

using building::LyMapScrollView;
using engine::Vec2;

// Builds a NORMAL item whose touch area is a square around its position: a size of 200 gives
// corners at -100 and 100, so the "sofa" at (4800, 2600) is hit from 4700 to 4900 across.
std::string normal(const std::string& key, int size) {
    const std::string h = std::to_string(size / 2);
    return "\"" + key + "\": {\"itemType\": \"NORMAL\", \"initAnim\": \"\", \"anims\": {}, \"build\": [],"
           " \"touchPoints\": [[-" + h + ", -" + h + "], [" + h + ", -" + h + "], [" + h + ", " + h + "], [-" + h +
           ", " + h + "]]}";
}

// A map of 8000 by 6000 points in cells of 500: "sofa" (built) in cell 9x5, "lamp" (not built)
// in 10x5, "chair" of the kitchen, whose pack is missing, in 10x6, "twice" listed in 9x4 and
// 10x7, the moveable "cat" in 0x0 and a shade.
class BILyMapScrollViewTest : public MapItemsFixture {
protected:
    void SetUp() override {
        MapItemsFixture::SetUp();
        building::CtlMapDownload::destroyInstance();
        putMap("{" + normal("box", 200) + ", " +
                   R"("cat": {"itemType": "MOVEABLE", "initAnim": "", "anims": {}, "build": []},
                      "shade": {"itemType": "SHADE", "initAnim": "", "anims": {}, "build": []}})",
               itemInfos({placement("sofa", "box", "4800", "2600"), placement("lamp", "box", "5000", "2800"),
                          placement("chair", "box", "5200", "3000"), placement("twice", "box", "4600", "2300"),
                          placement("cat", "cat", "100", "100"), placement("shade", "shade", "5200", "3000")},
                         "8000, 6000"),
               R"({"kitchen": {"md5": "k1", "zipUrl": "kitchen.zip"}})",
               R"({"kitchen": {"tasks": ["tk"], "tipTask": "tk", "inApk": 0}})", R"({"kitchen": ["chair"]})");
        // A cell key is column x row, the position divided by 500: the sofa at (4800, 2600) is in
        // 9x5. "ghost" is listed in a cell but has no placement, so no item may come of it.
        putResource("map1_grid.json", R"({"conf": {"grid_w": 500, "grid_h": 500}, "9x5": ["sofa"],
            "10x5": ["lamp"], "10x6": ["chair", "ghost"], "9x4": ["twice"], "10x7": ["twice"], "0x0": ["cat"]})");
        putLayout("IG_FixArrows", {{"in", 0.3f}});
        map()->parseMap(building::MAP_IDX_1);
        building::MapGrids::getInstance()->parseGrids(building::MAP_IDX_1);
        building::s_play_item_data built;
        built.buildFinish = 1;
        building::PlayerData::getInstance()->saveItemData("sofa", built);
        // The chair is saved as built although the kitchen's pack is not installed, which is how
        // the tests see that a missing pack overrides the saved state.
        building::PlayerData::getInstance()->saveItemData("chair", built);
        building::s_play_task_data done;
        done.finish = 1;
        building::PlayerData::getInstance()->saveTaskData("tk", done);
        awaitListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            building::EVENT_MAP_AWAIT, [this](engine::EventCustom*) { awaits_.push_back(frame_); });
    }
    void TearDown() override {
        // The listener's callback holds this, so it is removed before the fixture goes.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(awaitListener_);
        engine::Director::getInstance()->getEventDispatcher()->clearTouches();
        engine::Director::getInstance()->reset();
        building::CtlMapDownload::destroyInstance();
        KestrowNet::destroyInstance();
        MapItemsFixture::TearDown();
    }

    // The map screen with the content on the running scene, at zoom 1 over the offset.
    LyMapScrollView* enter(Vec2 offset = Vec2(-4500, -2400)) {
        screen_ = building::LyMap::create();
        scene_->addChild(screen_);
        view_ = screen_->getLyScrollview();
        view_->setZoomScale(1);
        view_->setContentOffset(offset);
        tick();
        return view_;
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Counted before the frame runs, so an await raised inside that frame is recorded
            // under its own number.
            ++frame_;
            frames(1);
        }
    }
    // An item may exist and still be hidden, so three things are asked: it was built, it is
    // visible, and the view keeps it in its visible set.
    bool shown(const std::string& name) const {
        building::MapItem* item = view_->getMapItem(name);
        return item != nullptr && item->isVisible() && view_->getVisibleItems().count(item) != 0;
    }
    // Where a map point is on the screen.
    Vec2 onScreen(Vec2 mapPoint) const { return view_->getContainer()->convertToWorldSpace(mapPoint); }
    static engine::EventDispatcher* touches() { return engine::Director::getInstance()->getEventDispatcher(); }

    building::LyMap* screen_ = nullptr;
    LyMapScrollView* view_ = nullptr;
    engine::EventListenerCustom* awaitListener_ = nullptr;
    std::vector<int> awaits_;
    int frame_ = 0;
};

TEST_F(BILyMapScrollViewTest, TheWindowBuildsAndShowsOnlyTheVisibleCells) {
    enter();
    EXPECT_TRUE(shown("sofa"));
    EXPECT_TRUE(shown("lamp"));
    EXPECT_TRUE(shown("twice"));
    EXPECT_EQ(view_->getMapItem("shade"), nullptr) << "shades go to the screen";
    EXPECT_EQ(screen_->getShadeMap().count("shade"), 1u);
    EXPECT_EQ(view_->getMapItem("ghost"), nullptr);
    building::MapItem* cat = view_->getMapItem("cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(cat->isVisible() && cat->isInitUi()) << "a moveable item shows wherever it stands";
    EXPECT_EQ(view_->getMapItem("chair")->getItemData().buildFinish, 0) << "its pack is missing: old look";

    engine::CapturingLog log;
    // With a screen of 680 by 1200 points the window spans 4520 to 5200 and 2420 to 3620, the same
    // cells as before, so nothing is worked out again.
    view_->setContentOffset(Vec2(-4520, -2420));  // still cells 9..10 by 4..7
    tick();
    EXPECT_FALSE(log.contains("---updateWindow---START"));
    EXPECT_FALSE(log.contains("[perf] changed"));

    // The window now ends at 4680, short of column 10, which starts at 5000.
    view_->setContentOffset(Vec2(-4000, -2400));  // cells 8..9: lamp and chair leave
    tick();
    EXPECT_FALSE(shown("lamp"));
    EXPECT_FALSE(view_->getMapItem("lamp")->isVisible());
    EXPECT_TRUE(view_->getMapItem("lamp")->isInitUi()) << "a hidden item keeps its look";
    EXPECT_TRUE(log.contains("[building] [perf] changed: "));
}

TEST_F(BILyMapScrollViewTest, AHeldPressOnABuiltItemOpensTheArrowsThenThePicker) {
    enter();
    const Vec2 sofa = onScreen(Vec2(4800, 2600));
    touches()->touchBegan(1, sofa);
    frame_++;
    // One step of exactly 0.2 s puts the hold on the limit, and the limit itself does not count;
    // the next ordinary frame passes it. frame_ is raised by hand because tick() is bypassed.
    frames(1, 0.2f);
    EXPECT_EQ(view_->getFixState(), building::FIX_IDLE) << "exactly 0.2 s is not a long press";
    EXPECT_FALSE(view_->getFixArrows()->isVisible());
    tick();
    EXPECT_EQ(view_->getFixState(), building::FIX_ARROWS);
    EXPECT_TRUE(view_->getFixArrows()->isVisible());
    // 20 frames are 0.33 s, just over the 0.3 s of the arrows' timeline.
    tick(20);  // "in" of the arrows is over
    EXPECT_EQ(view_->getFixState(), building::FIX_PICKER);
    ASSERT_NE(screen_->getPicker(), nullptr);
    EXPECT_EQ(screen_->getPicker()->getItemName(), "sofa");
    touches()->touchEnded(1, sofa);
    tick();
    EXPECT_EQ(view_->getFixState(), building::FIX_PICKER) << "lifting the finger keeps the picker";
    building::QCoreBtn* ok = screen_->getPicker()->getCoreBtn("btnOk");
    ASSERT_NE(ok, nullptr);
    ok->clickCallback(ok, -1);
    EXPECT_EQ(view_->getFixState(), building::FIX_IDLE);
}

TEST_F(BILyMapScrollViewTest, PressesThatOpenNothing) {
    enter();
    struct Case {
        const char* name;
        Vec2 at;
    };
    for (const Case& c : {Case{"an unbuilt item", Vec2(5000, 2800)}, Case{"an item whose pack is missing", Vec2(5200, 3000)},
                          Case{"no item", Vec2(4700, 3300)}}) {
        touches()->touchBegan(1, onScreen(c.at));
        tick(20);
        // A long press that finds nothing ends in FIX_CANCELLED and not in idle, so the same touch
        // does not try again; the next case depends on the lift that re-arms it.
        EXPECT_EQ(view_->getFixState(), building::FIX_CANCELLED) << c.name;
        EXPECT_EQ(screen_->getPicker(), nullptr) << c.name;
        touches()->touchEnded(1, onScreen(c.at));
        tick();
        EXPECT_EQ(view_->getFixState(), building::FIX_IDLE) << "lifting re-arms";
    }
}

TEST_F(BILyMapScrollViewTest, ASecondFingerOrAMoveCancelsTheArrows) {
    enter();
    const Vec2 sofa = onScreen(Vec2(4800, 2600));
    touches()->touchBegan(1, sofa);
    // 14 frames are 0.233 s: past the 0.2 s limit, with the 0.3 s arrow animation still running,
    // so the move comes before the picker would open.
    tick(14);
    ASSERT_EQ(view_->getFixState(), building::FIX_ARROWS);
    touches()->touchMoved(1, sofa + Vec2(0, 51));
    tick();
    EXPECT_EQ(view_->getFixState(), building::FIX_CANCELLED);
    EXPECT_FALSE(view_->getFixArrows()->isVisible());
    // Another 0.5 s outlasts the arrow animation, so a picker that was still pending would show.
    tick(30);
    EXPECT_EQ(screen_->getPicker(), nullptr) << "the opening was cancelled with the arrows";
    touches()->touchEnded(1, sofa + Vec2(0, 51));
    tick();

    touches()->touchBegan(1, sofa);
    // 5 frames are 0.083 s, so the second finger comes before the arrows appear; it cancels at
    // once, without a frame in between.
    tick(5);
    touches()->touchBegan(2, sofa + Vec2(100, 0));
    EXPECT_EQ(view_->getFixState(), building::FIX_CANCELLED);
    touches()->touchEnded(2, sofa + Vec2(100, 0));
    touches()->touchEnded(1, sofa);
    EXPECT_EQ(view_->getFixState(), building::FIX_IDLE);
}

TEST_F(BILyMapScrollViewTest, TheMapAwaitsAfterThreeQuietSecondsAndEveryThreeAfter) {
    enter();  // its offset is the last scroll, one frame ago
    // enter() sets the offset and then ticks once, so the scroll belongs to the frame before:
    // frame_ is 1 and scrolled is 0. 180 frames make exactly 3 s, which is not yet past it, so the
    // first await falls on frame 181.
    const int scrolled = frame_ - 1;
    tick(178);
    EXPECT_TRUE(awaits_.empty()) << "not before 3 s";
    tick(2);
    ASSERT_EQ(awaits_.size(), 1u);
    EXPECT_EQ(awaits_[0] - scrolled, 181) << "the first frame past 3 s";
    tick(100);
    view_->setContentOffset(Vec2(-4510, -2400));  // a scroll starts the count again
    // Without the scroll at frame 281 the next await would be due near frame 362, inside these 150
    // frames; with it the count runs to about 462, which the next 40 frames reach.
    tick(150);
    EXPECT_EQ(awaits_.size(), 1u);
    tick(40);
    EXPECT_EQ(awaits_.size(), 2u);
    tick(181);
    EXPECT_EQ(awaits_.size(), 3u);
}

TEST_F(BILyMapScrollViewTest, TheOffsetIsSavedAtZoomOneAndStartsTheNextMap) {
    EXPECT_EQ(LyMapScrollView::getInitOffsetPos(), Vec2(-3500, -1870)) << "nothing saved";
    enter();
    view_->setZoomScale(0.5f);
    // The map point under the middle of the screen is what the save keeps: at zoom 1 a point at x
    // 5000 would give 340 - 5000 = -4660.
    const Vec2 centre = view_->getContainer()->convertToNodeSpace(Vec2(340, 600));
    screen_->removeFromParent();
    engine::Director::getInstance()->stepFrames(1);
    const Vec2 saved = building::PlayerData::getInstance()->getMapOffset();
    EXPECT_NEAR(saved.x, 340 - centre.x, 0.5f);
    EXPECT_NEAR(saved.y, 600 - centre.y, 0.5f);
    EXPECT_EQ(LyMapScrollView::getInitOffsetPos(), saved);
}

TEST_F(BILyMapScrollViewTest, ThePreloadListCoversOneScreenAtZoomOneAndAsksEachItemOnce) {
    building::PlayerData::getInstance()->setMapOffset(Vec2(-4500, -2400));
    bus_.lines.clear();
    // No screen is entered: the list is worked out from the saved offset. "twice" is in 9x4 and
    // 10x7, both on screen, yet gets one pair of lookups; asking per cell would log four.
    LyMapScrollView::getPreloadImgs();
    EXPECT_EQ(bus_.count("CtlMapParse::getMapItemInfo: size:6itemName:twice"), 2u)
        << "asked once: its placement and its configuration";
    EXPECT_EQ(bus_.count("CtlMapParse::getMapItemInfo: size:6itemName:chair"), 2u);
    EXPECT_EQ(bus_.count("CtlMapParse::getMapItemInfo: size:6itemName:cat"), 0u) << "cell 0x0 is off screen";
}

}  // namespace
}  // namespace game_test
