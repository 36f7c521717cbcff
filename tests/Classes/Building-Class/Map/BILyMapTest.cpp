/*
 * Runs the map screen made by BuildingMgr and checks what it opens by itself or on a click: an
 * auto-run task, the task board, the level popup, the item pickers and the two tips. The fixture
 * writes layouts, tasks and an empty map, and registers a module bus that gives the level and
 * counts popup requests. The tests enter the map, send the enter event where the opening decision
 * matters, and read the result from tags on the popup holder, from the running task or from the
 * played timelines.
 */
#include "Building-Class/Map/BILyMap.h"

#include <gtest/gtest.h>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BIBuildingMgr.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Map/BILyItemStyles.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "Building-Class/Task/BICtlTaskTrigger.h"
#include "MapItemsFixture.h"
#include "Classes/Building-Class/Task/TaskFiles.h"
#include "engine/assets/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/core/EventDispatcher.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"

namespace game_test {
namespace {

using building::LyMap;

// The app's answers: a level, and a new popup for every ask.
class PopupBus : public RecordingBus {
public:
    int getMaxLevel() override { return maxLevel; }
    engine::Layer* getLyPopupLevel() override {
        ++popupsAsked;
        return building::QCoreLayer::create();
    }
    // Level 1 is below both task triggers and the board's level 2, so nothing opens by itself
    // until a test raises it.
    int maxLevel = 1;
    int popupsAsked = 0;
};

// extraTimelines is pasted straight after the last timeline, so a value that is not empty has to
// start with a comma.
std::string button(const std::string& extraTimelines = "") {
    return R"({"format": "layout", "version": 1, "timelines": [{"name": "tap", "duration": 0.1},
        {"name": "release", "duration": 0.1})" + extraTimelines + R"(], "root": {"class": "QCoreBtn",
        "children": [{"class": "Label", "member": "levelLb"}]}})";
}

class BILyMapTest : public MapItemsFixture {
protected:
    void SetUp() override {
        MapItemsFixture::SetUp();
        // Takes the place of the bus registered by the base fixture, so what the screen records
        // goes to popups_ and not to bus_.
        building::ModuleBusMgr::getInstance()->registerModuleBus(&popups_);
        building::CtlMapDownload::destroyInstance();
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        // An auto task of level 5 and a normal task, each one stage of a long pause.
        const std::string pause = tasks::plot("EMPTY", "30");
        putResource("map1_taskInfos.json",
                    tasks::file({{"m1_task_d1", tasks::task("\"taskType\": \"AUTO\", " + tasks::trigger(5), {{"p", pause}},
                                                            {{"a", "[[\"p\"]]"}})},
                                 {"m1_task_k1", tasks::task(tasks::trigger(2), {{"p", pause}},
                                                            {{"a", "[[\"p\"]]"}})}}));
        putMap("{}", itemInfos({}, "8000, 6000"));
        putResource("map1_grid.json", R"({"conf": {"grid_w": 500, "grid_h": 500}})");
        putResource("lyMap.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 0.3},
            {"name": "out", "duration": 0.3}], "root": {"class": "LyMap", "children": [
            {"class": "Node", "member": "ndScollView"}, {"class": "Node", "member": "nd_poply"},
            {"class": "LayoutFile", "member": "btnTask", "properties": [{"name": "file", "type": "file", "value": "btnT"}]},
            {"class": "LayoutFile", "member": "btnPlay", "properties": [{"name": "file", "type": "file", "value": "btnP"}]},
            {"class": "Node", "member": "btnEnable"}]}})");
        // The task button needs both "in" and "in copy", because which of them runs is how the tip
        // shows.
        putResource("btnT.ccbi", button(R"(, {"name": "in", "duration": 0.5}, {"name": "in copy", "duration": 1})"));
        putResource("btnP.ccbi", button());
        putResource("lyTask.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 0.3},
            {"name": "out", "duration": 0.3}], "root": {"class": "LyTask"}})");
        putResource("lyPopLvTip.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 0.3},
            {"name": "out", "duration": 0.3}], "root": {"class": "QCoreLayer", "children": [
            {"class": "LayoutFile", "member": "btn_poplv", "properties": [{"name": "file", "type": "file", "value": "btnP"}]}]}})");
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        building::CtlMapDownload::destroyInstance();
        // A test may end while a started task is still in its long pause, so the task is cancelled
        // before the next test.
        building::CtlTaskPlot::getInstance()->taskCancel();
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        KestrowNet::destroyInstance();
        MapItemsFixture::TearDown();
    }

    LyMap* enterMap() {
        LyMap* screen = building::BuildingMgr::getInstance()->enterMap(building::MAP_IDX_1);
        // BuildingMgr makes the screen but does not place it on a scene; that is left to the
        // caller.
        scene_->addChild(screen, 0, 1987);
        frames(1);
        return screen;
    }
    // Entering through the helper does not send this event, so a test decides when the screen
    // picks between an auto task and the board.
    static void mapEntered() {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(building::EVENT_ENTER_MAP);
    }
    // Looks at the tag alone. The level popup is put under the same tag, so true can mean either.
    static bool boardOpen(LyMap* screen) { return screen->getPopupHolder()->getChildByTag(LyMap::kTaskBoardTag); }
    static void click(building::QCoreBtn* button) {
        // ASSERT_NE returns from this helper and not from the calling test, which goes on after a
        // null button.
        ASSERT_NE(button, nullptr);
        button->clickCallback(button, -1);
    }
    static void finishFirstTask() {
        building::s_play_task_data done;
        done.finish = 1;
        building::PlayerData::getInstance()->saveTaskData(LyMap::kFirstTask, done);
    }

    PopupBus popups_;
};

TEST_F(BILyMapTest, AWaitingAutoRunTaskStartsInsteadOfTheTaskBoard) {
    // Level 5 meets the trigger of the auto task and also satisfies the board's level 2, so the
    // test shows which of the two wins.
    popups_.maxLevel = 5;
    LyMap* screen = enterMap();
    mapEntered();
    EXPECT_EQ(building::CtlTaskPlot::getInstance()->getRunningTask(), "m1_task_d1");
    EXPECT_FALSE(boardOpen(screen)) << "even with m1_task_d2 unfinished";
}

TEST_F(BILyMapTest, TheTaskBoardOpensByItselfFromLevelTwoUntilTheFirstTaskIsDone) {
    LyMap* screen = enterMap();
    mapEntered();
    EXPECT_FALSE(boardOpen(screen)) << "level 1";

    popups_.maxLevel = 2;
    mapEntered();
    ASSERT_TRUE(boardOpen(screen));
    screen->getPopupHolder()->removeChildByTag(LyMap::kTaskBoardTag, true);
    ASSERT_TRUE(building::CtlTaskPlot::getInstance()->startTask("m1_task_k1"));
    // Ended by hand, so the long pause need not run; the end of a task makes the screen decide
    // anew about the board.
    building::CtlTaskPlot::getInstance()->taskFinish();
    EXPECT_TRUE(boardOpen(screen)) << "after a task end";

    screen->getPopupHolder()->removeChildByTag(LyMap::kTaskBoardTag, true);
    finishFirstTask();
    mapEntered();
    EXPECT_FALSE(boardOpen(screen));
}

TEST_F(BILyMapTest, ThePlayButtonAsksTheBusForTheLevelPopupUnlessTheBoardIsOpen) {
    LyMap* screen = enterMap();
    EXPECT_EQ(screen->getButton("btnPlay")->getLabel("levelLb")->getString(), "1");
    // Set to 0 so that the 1 written by the click can be seen, here while the open board blocks
    // the popup.
    building::CtlSdkEvent::getInstance()->setLvEntry(0);
    click(screen->getButton("btnTask"));
    ASSERT_TRUE(boardOpen(screen));
    click(screen->getButton("btnPlay"));
    EXPECT_EQ(popups_.popupsAsked, 0);
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getLvEntry(), 1);

    screen->getPopupHolder()->removeChildByTag(LyMap::kTaskBoardTag, true);
    click(screen->getButton("btnPlay"));
    EXPECT_EQ(popups_.popupsAsked, 1);
    EXPECT_TRUE(boardOpen(screen)) << "the popup takes tag 1031";

    building::ModuleBusFake fake;  // nothing to show: nothing opens, the entry is still recorded
    building::ModuleBusMgr::getInstance()->registerModuleBus(&fake);
    screen->getPopupHolder()->removeChildByTag(LyMap::kTaskBoardTag, true);
    building::CtlSdkEvent::getInstance()->setLvEntry(0);
    click(screen->getButton("btnPlay"));
    EXPECT_FALSE(boardOpen(screen));
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getLvEntry(), 1);
    // fake is a local object, so the fixture's bus has to be back before the test returns.
    building::ModuleBusMgr::getInstance()->registerModuleBus(&popups_);
}

TEST_F(BILyMapTest, ASecondPickerReplacesTheFirst) {
    LyMap* screen = enterMap();
    screen->showLyItemStyles("sofa", nullptr, nullptr);
    building::LyItemStyles* first = screen->getPicker();
    ASSERT_NE(first, nullptr);
    // The reference keeps the first picker alive, so its parent can be checked after the second
    // has replaced it.
    engine::RefPtr<building::LyItemStyles> kept(first);
    screen->showLyItemPlayable("lamp", nullptr, nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_NE(screen->getPicker(), nullptr);
    EXPECT_EQ(screen->getPicker()->getItemName(), "lamp");
}

TEST_F(BILyMapTest, FramingAGroupMovesTheMapOnlyWhenItMustAndWaitsByTheZoom) {
    putMap("{" + cfgWithPolygon("box", "[]") + "}", itemInfos({placement("sofa", "box", "4000", "3000")}, "8000, 6000"));
    map()->parseMap(building::MAP_IDX_NONE);
    // The framing comes from task data: OFFSET names the sofa with a zero shift and scale 1, and
    // ITEMBUILD lists the sofa as the group to build.
    putResource("map1_taskInfos.json",
                tasks::file({{"m1_task_1", tasks::task("", {{"o", tasks::plot("OFFSET", "0", R"("centerItem": "sofa", "offsetPos": [0, 0], "toScale": 1)")},
                                                            {"b", tasks::plot("ITEMBUILD", "0", R"("buildItems": ["sofa"], "gapTime": 0)")}},
                                                        {{"a", R"([["o"], ["b"]])"}})}}));
    LyMap* screen = enterMap();
    building::LyMapScrollView* view = screen->getLyScrollview();
    engine::Node* content = view->getContainer();

    view->setZoomScale(1);
    view->setContentOffset(map()->getItemCenterPosition("sofa", 1));
    screen->showLyItemStyles("sofa", nullptr, nullptr);
    EXPECT_EQ(content->getNumberOfRunningActions(), 0u) << "on target at zoom 1";

    view->setZoomScale(0.5f);
    // Centred again, but at zoom 0.5 against a target of 1, so a move is needed. Its wait of about
    // 0.083 s is 5 frames: still running after 4, over after 6.
    view->setContentOffset(map()->getItemCenterPosition("sofa", 0.5f));
    screen->showLyItemStyles("sofa", nullptr, nullptr);
    EXPECT_EQ(content->getNumberOfRunningActions(), 1u);
    frames(4);
    EXPECT_EQ(content->getNumberOfRunningActions(), 1u) << "waits about 0.083 s";
    frames(2);
    EXPECT_EQ(content->getNumberOfRunningActions(), 0u) << "and moves in no time";
}

TEST_F(BILyMapTest, TheTaskTipAndTheNotEnoughStarsTip) {
    LyMap* screen = enterMap();
    EXPECT_EQ(layoutPlays().back(), "btnT.ccbi:in copy") << "no TASK_TIP_KEY: new tasks wait";
    // A stored false turns the tip off, while a missing key counts as on.
    engine::UserDefault::getInstance().setBoolForKey(LyMap::kTaskTipKey, false);
    screen->updateBtnTaskTip();
    EXPECT_EQ(layoutPlays().back(), "btnT.ccbi:in");

    screen->showLyPopLvTip();
    building::QCoreLayer* tip = dynamic_cast<building::QCoreLayer*>(screen->getChildren().back());
    ASSERT_NE(tip, nullptr);
    auto* poplv = dynamic_cast<building::QCoreBtn*>(tip->getByName("btn_poplv"));
    click(poplv);
    // Clicked twice with no frame between, which is the case where two popups could open; the 30
    // frames then outlast the 0.3 s timelines.
    click(poplv);
    frames(30);
    EXPECT_NE(screen->getChildByTag(LyMap::kTipPopupTag), nullptr);
    EXPECT_EQ(popups_.popupsAsked, 1) << "at most one level popup";
}

TEST_F(BILyMapTest, EnteringTwiceParsesOnceAndBuildsTwoScreens) {
    LyMap* first = building::BuildingMgr::getInstance()->enterMap(building::MAP_IDX_1);
    // The first screen is never added to a scene, so the reference is what keeps it; with both
    // alive the two addresses must differ.
    engine::RefPtr<LyMap> kept(first);
    const int readsBefore = reads("map1_itemInfos.json");
    LyMap* second = building::BuildingMgr::getInstance()->enterMap(building::MAP_IDX_1);
    EXPECT_NE(first, second);
    EXPECT_EQ(reads("map1_itemInfos.json"), readsBefore);
    EXPECT_EQ(bus_.count("BuildingMgr::init-2"), 0u) << "the screen's bus is the popup bus";
    // The line is recorded once for each screen, so two entries mean that two were built although
    // the file was not read again.
    EXPECT_EQ(popups_.count("BuildingMgr::init-2"), 2u);
}

}  // namespace
}  // namespace game_test
