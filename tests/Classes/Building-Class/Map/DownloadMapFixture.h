/*
 * Sets up tests of the map's download buttons on top of MapItemsFixture. SetUp writes the layouts,
 * texts and room data into the test's resource root and answers the connection check from a
 * member; a test then opens the screen with enterMap, drives it with click, dispatch and frames,
 * and looks at it through visible and completePopup. queueKitchen relies on the room data that
 * putRooms wrote, since the kitchen's tip task "tk" is named there. The managers used are
 * singletons that outlive a test, so they are cleared on both sides of it.
 */
#pragma once
// A map screen with the two download buttons and room covers, the progress panel's and the
// completion popup's layouts, the house texts they show, and a connection the test switches
// (the fake Java side's "Java_IsNetwork"). The rooms "kitchen" and "garden" ship outside the
// package; their pack names are refused, so a check fails them at once and keeps them queued
// without any network traffic.
#include <string>
#include <vector>

#include "App-Class/AppPlatform.h"
#include "Building-Class/Common/Utils/BILocalizationStr.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BIBuildingMgr.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BILyMapDownload.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "MapItemsFixture.h"
#include "engine/core/EventDispatcher.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "platform/FakeJavaBackend.h"

namespace game_test {

// The argument becomes the member name of the node, not its file: layoutButton("btnClose") binds
// "btnClose" to a nested copy of btnD. The value leaves out the extension that the resource
// "btnD.ccbi" carries.
inline std::string layoutButton(const std::string& file) {
    return R"({"class": "LayoutFile", "member": ")" + file + R"(", "properties": [{"name": "file", "type": "file",
        "value": "btnD"}]})";
}

// The handler given to the Java backend captures this fixture, so the backend is reset in TearDown
// while the fixture still exists.
class DownloadMapFixture : public MapItemsFixture {
protected:
    // The base goes first because it prepares the resource root and the running scene. The
    // singletons are dropped before the files are written, so no text or queue of an earlier test
    // survives into this one.
    void SetUp() override {
        MapItemsFixture::SetUp();
        building::CtlMapDownload::destroyInstance();
        building::LocalizationStr::destroyInstance();
        // A map whose tasks are already parsed is not read again, so the table has to be emptied
        // for this test's task file to count.
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        platform::FakeJavaBackend::shared().reset();
        // Matched by class path, method name and JNI signature; "()Z" means no arguments and a
        // boolean result.
        platform::FakeJavaBackend::shared().handle(
            {AppPlatform::getUtilsClassPath(), "Java_IsNetwork", "()Z"},
            [this](const platform::JavaCall&) { return platform::JavaValue(network_); });
        putResource("bi_lan_english.plist",
                    R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
                    <key>download_progress</key><string>Loaded </string><key>download_noNet</key><string>offline</string>
                    <key>download_downloading</key><string>loading</string>
                    <key>download_completed</key><string>done</string></dict></plist>)");
        // The one button file behind each layoutButton node. Its root class is QCoreBtn, the type
        // that click takes.
        putResource("btnD.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "tap", "duration": 0.1},
            {"name": "release", "duration": 0.1}], "root": {"class": "QCoreBtn"}})");
        // The bar, its particle nodes and progressLb lie one level down under an unnamed node,
        // while the other labels and the close button hang directly on the root. particle_bg gets
        // an explicit position, so a check on it has a known starting point.
        putResource("lyDownload.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 0.3},
            {"name": "in copy", "duration": 0.3}], "root": {"class": "LyMapDownload", "children": [
            {"class": "Node", "children": [{"class": "Sprite", "member": "spProgress"},
                {"class": "Sprite", "member": "particle_bg", "properties": [{"name": "position", "type": "position", "value": [-194, 7]}]},
                {"class": "Node", "member": "particle_nd"}, {"class": "Label", "member": "progressLb"}]},
            {"class": "Label", "member": "zipNumLb"}, {"class": "Label", "member": "download_noNetLb"},
            {"class": "Label", "member": "download_downloadingLb"}, )" + layoutButton("btnClose") + "]}}");
        // The root is a plain QCoreLayer, so the class alone does not identify this popup;
        // completePopup compares the layout name as well.
        putResource("lyDownload_complete.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in",
            "duration": 0.3}], "root": {"class": "QCoreLayer", "children": [{"class": "Label", "member":
            "download_completedLb"}, )" + layoutButton("completeBtn") + ", " + layoutButton("btnClose") + "]}}");
        putResource("IG_Network_Available.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in",
            "duration": 0.3}, {"name": "in copy", "duration": 0.3}], "root": {"class": "QCoreLayer", "children": [)" +
                                                     layoutButton("btn") + "]}}");
        // Both download buttons are part of the layout from the start, so a test tells the online
        // and offline looks apart by visibility and not by whether a button exists.
        putResource("lyMap.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 0.3},
            {"name": "out", "duration": 0.3}], "root": {"class": "LyMap", "children": [
            {"class": "Node", "member": "ndScollView"}, {"class": "Node", "member": "nd_poply"},
            {"class": "Node", "member": "btnEnable"}, )" + layoutButton("btnDownload") + ", " +
                                      layoutButton("btnDownload_noNet") + "]}}");
        putResource("map1_grid.json", R"({"conf": {"grid_w": 500, "grid_h": 500}})");
        // The map has no tasks of its own: "tk" and "tg" are just names in the room data and in
        // the saved player data.
        putResource("map1_taskInfos.json", "{}");
        // The cover names hold one underscore, two, none and a leading one, so they split at '_'
        // in different ways.
        putRooms({"kitchen_a", "kitchen_b_c", "garden", "_odd"});
    }
    // The director is reset before the managers that the screen works with are cleared, and
    // running plots are cancelled before the task table is dropped. The base comes last, mirroring
    // SetUp.
    void TearDown() override {
        engine::Director::getInstance()->reset();
        building::CtlTaskPlot::getInstance()->taskCancel();
        building::CtlMapDownload::destroyInstance();
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        building::LocalizationStr::destroyInstance();
        KestrowNet::destroyInstance();
        platform::FakeJavaBackend::shared().reset();
        MapItemsFixture::TearDown();
    }

    // Room covers of the names, and the two rooms (tip tasks "tk" and "tg").
    void putRooms(const std::vector<std::string>& shades, const std::string& kitchenInApk = "0") {
        // Each name becomes a placement of the "cover" configuration at (100, 100), joined by
        // commas with none before the first. An empty list gives an empty "itemInfos" array.
        std::string placements;
        for (const std::string& name : shades) placements += (placements.empty() ? "" : ", ") + placement(name, "cover", "100", "100");
        // The texts follow putMap's order: configurations, placements, pack checksums, room tasks,
        // room items. kitchenInApk is pasted without quotes, so it must be a JSON value such as
        // "1".
        putMap(R"({"cover": {"itemType": "SHADE", "anims": {}, "initAnim": "", "build": []}})",
               R"({"mapSize": {"width": 4000, "height": 3000}, "itemInfos": [)" + placements + "]}",
               R"({"kitchen": {"md5": "k1", "zipUrl": ""}, "garden": {"md5": "g1", "zipUrl": ""}})",
               R"({"kitchen": {"tasks": ["tk"], "tipTask": "tk", "inApk": )" + kitchenInApk + R"(},
                   "garden": {"tasks": ["tg"], "tipTask": "tg", "inApk": 0}})",
               R"({"kitchen": [], "garden": []})");
        // Empties the map parser, so a test may call putRooms again with other covers and the next
        // parse reads the new files.
        map()->parseMap(building::MAP_IDX_NONE);
    }

    // One frame of 1/60 s is stepped before returning. The 0.3 s "in" timeline takes 18 such
    // frames, so a test that needs it finished has to step further.
    building::LyMap* enterMap() {
        building::LyMap* screen = building::BuildingMgr::getInstance()->enterMap(building::MAP_IDX_1);
        scene_->addChild(screen, 0, 1987);
        frames(1);
        return screen;
    }
    // Queues the kitchen: its tip task is done and its pack fails at once.
    static void queueKitchen() {
        // The finished task must be saved before the check runs. "tg" is not saved here, so the
        // garden's tip task stays as the test left it.
        building::s_play_task_data done;
        done.finish = 1;
        building::PlayerData::getInstance()->saveTaskData("tk", done);
        building::CtlMapDownload::getInstance()->checkZipDownload("", nullptr, nullptr);
    }
    // Runs the button's callback directly, with no touch going through the scene. A null button
    // records a fatal failure but leaves just this helper, so the calling test carries on.
    static void click(building::QCoreBtn* button) {
        ASSERT_NE(button, nullptr);
        button->clickCallback(button, -1);
    }
    // The data is an untyped pointer, so the caller must pass the type that the listener of this
    // event expects.
    static void dispatch(const char* event, void* data = nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, data);
    }
    // A missing node counts as not visible, so an expectation of false also holds when the member
    // was never bound.
    static bool visible(engine::Node* node) { return node != nullptr && node->isVisible(); }
    // The completion popup on the screen, or null.
    static building::QCoreLayer* completePopup(building::LyMap* screen) {
        // Looks at direct children and returns the first match; a layer nested deeper is not
        // found. The cast skips children of other classes, and the name then separates this popup
        // from other plain layers.
        for (engine::Node* child : screen->getChildren()) {
            auto* layer = dynamic_cast<building::QCoreLayer*>(child);
            if (layer != nullptr && layer->getLayoutName() == building::LyMap::kCompleteLayout) return layer;
        }
        return nullptr;
    }

    // Read at each call of the handler, so an assignment takes effect at the next connection
    // check. Tests start online.
    bool network_ = true;
};

}  // namespace game_test
