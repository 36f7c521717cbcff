/*
 * Builds a map of eight items and records what the item picker does with them. SetUp creates each
 * item's configuration, placement and skeleton together, then writes the task file whose plots
 * provide the framing links. A test sets item states with save, opens the screen with enterMap and
 * works the picker through press; the outcome is read from calls_, lastPlay and analytics. picker
 * and press go through screen_, which is null until enterMap has run.
 */
#pragma once
// A map screen with a star counter and items to restyle: "a", "b", "c" (three styles, one build
// step, framed together by a build plot with gap time 0.5 s), "solo" (three styles, no framing
// link), "pair" (two styles), and the playable lamps "l1", "l2", "l3" (variant bits 0 and 1,
// framed together by a variant plot with gap time 1 s). Each item has its own skeleton
// "<name>.skel", so its plays can be told apart. The picker's callbacks are recorded.
#include <string>
#include <vector>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BIBuildingMgr.h"
#include "Building-Class/Map/BILyItemPicker.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "Classes/Building-Class/Task/TaskFiles.h"
#include "MapItemsFixture.h"
#include "engine/scene/Label.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"

namespace game_test {

class PickerFixture : public MapItemsFixture {
protected:
    void SetUp() override {
        MapItemsFixture::SetUp();
        // Parsed tasks and sent events live in singletons, so both are cleared before and after a
        // test; otherwise an event count would include those of the test before.
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        building::CtlSdkEvent::getInstance()->clearSentEvents();
        std::string cfgs;
        std::string places;
        int x = 1000;
        // add takes x by reference and moves it on by 100, so the items stand in a row at y 1000:
        // "a" at x 1000, "solo" at 1300, "pair" at 1400 and "l3" at 1700.
        for (const char* name : {"a", "b", "c", "solo"}) add(cfgs, places, x, name, normalCfg(name, 3));
        add(cfgs, places, x, "pair", normalCfg("pair", 2));
        for (const char* name : {"l1", "l2", "l3"}) add(cfgs, places, x, name, lampCfg(name));
        // places is already a comma-joined list, so it is passed as a single element and itemInfos
        // adds no further separator. The braces around cfgs close the member list that add built.
        putMap("{" + cfgs + "}", itemInfos({places}, "4000, 3000"));
        putResource("map1_grid.json", R"({"conf": {"grid_w": 500, "grid_h": 500}})");
        // Both plots must appear in the stage "s", here as two groups, to be part of its play. No
        // plot names "solo" or "pair", which leaves them without a link, and no OFFSET plot comes
        // first, so the links carry no centre item.
        putResource("map1_taskInfos.json",
                    tasks::file({{"m1_task_x",
                                  tasks::task("", {{"b", tasks::plot("ITEMBUILD", "0", R"("buildItems": ["a", "b", "c"], "gapTime": 0.5)")},
                                                   {"p", tasks::plot("ITEMPLAY", "0", R"("buildItems": ["l1", "l2", "l3"], "gapTime": 1, "triggerPlays": {})")}},
                                              {{"s", R"([["b"], ["p"]])"}})}}));
        // The star label sits inside its own file, which lyMap.ccbi nests as "topStar"; starNum is
        // therefore a member of the nested layer and not of the map screen.
        putResource("btnS.ccbi", R"({"format": "layout", "version": 1, "timelines": [], "root": {"class": "QCoreLayer",
            "children": [{"class": "Label", "member": "starNum"}]}})");
        putResource("lyMap.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 0.3},
            {"name": "out", "duration": 0.3}], "root": {"class": "LyMap", "children": [
            {"class": "Node", "member": "ndScollView"}, {"class": "Node", "member": "nd_poply"},
            {"class": "Node", "member": "btnEnable"}, {"class": "LayoutFile", "member": "topStar", "properties": [
            {"name": "file", "type": "file", "value": "btnS"}]}]}})");
    }
    // Plots are cancelled while the task table they come from still exists; the table is emptied
    // right after.
    void TearDown() override {
        engine::Director::getInstance()->reset();
        building::CtlTaskPlot::getInstance()->taskCancel();
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        building::CtlSdkEvent::getInstance()->clearSentEvents();
        KestrowNet::destroyInstance();
        MapItemsFixture::TearDown();
    }

    // Items of the skeleton "<name>.skel": "old", build "b1p"/"b1i", styles "s<i>w"/"s<i>p"/"s<i>i".
    std::string normalCfg(const std::string& name, int styles) {
        // The same animation names go into looks, which becomes the skeleton, and into anims,
        // which becomes the configuration. Keep the two in step: a name in one alone would be
        // configured but not playable, or playable but never configured.
        std::vector<std::pair<std::string, float>> looks = {{"old", 1}, {"b1p", 0.5f}, {"b1i", 1}};
        std::string anims = anim(name, "old") + ", " + anim(name, "b1p") + ", " + anim(name, "b1i");
        std::string list;
        // Style 0 gets "s0w", "s0p", "s0i" and "icon0.png". The swop animation lasts 0.2 s, or 12
        // frames, and the other two 0.5 s, or 30 frames, so a test can step to a point between
        // them.
        for (int i = 0; i < styles; ++i) {
            const std::string s = "s" + std::to_string(i);
            for (const char* part : {"w", "p", "i"}) {
                looks.push_back({s + part, part[0] == 'w' ? 0.2f : 0.5f});
                anims += ", " + anim(name, s + part);
            }
            list += std::string(i == 0 ? "" : ", ") + R"({"animGp": {"swop": ")" + s + R"(w", "process": ")" + s +
                    R"(p", "idle": ")" + s + R"(i"}, "icon": "icon)" + std::to_string(i) + R"(.png"})";
        }
        // Besides returning text, this writes "<name>.skel", so the resource root must be ready
        // before the call.
        putSkeleton(name, looks);
        return R"({"itemType": "NORMAL", "initAnim": "old", "anims": {)" + anims +
               R"(}, "build": [{"process": "b1p", "idle": "b1i"}], "styles": [)" + list + "]}";
    }
    // Lamps of the skeleton "<name>.skel": variant groups "0_1" ("onP"/"onI") and "0_2" ("offP"/"offI").
    std::string lampCfg(const std::string& name) {
        // The lamps have no styles and an empty build list, so the two variant groups are what can
        // change their look after "init".
        putSkeleton(name, {{"init", 1}, {"onP", 0.5f}, {"onI", 1}, {"offP", 0.5f}, {"offI", 1}});
        return R"({"itemType": "PLAYABLE", "initAnim": "init", "anims": {)" + anim(name, "init") + ", " +
               anim(name, "onP") + ", " + anim(name, "onI") + ", " + anim(name, "offP") + ", " + anim(name, "offI") +
               R"(}, "build": [], "playable": {"playableTempl": "", "icons": ["on.png", "off.png"], "animGps": {
               "0_1": {"process": "onP", "idle": "onI"}, "0_2": {"process": "offP", "idle": "offI"}},
               "displayBitPosArr": [0, 1]}})";
    }
    // The configuration key and its single timeline share one name, so what lastPlay returns can
    // be compared directly with the name in the configuration. The animation plays without loop,
    // delay or random choice.
    static std::string anim(const std::string& stem, const std::string& name) {
        return "\"" + name + "\": {\"mat\": {\"type\": \"SPINE\", \"name1\": \"" + stem + "\", \"name2\": \"" + stem +
               "\", \"width\": 3, \"height\": 2}, \"animCfgs\": [{\"tlsNames\": [\"" + name +
               "\"], \"tlsRatios\": [1], \"type\": \"TimeLine\", \"loop\": 0, \"randomTl\": 0, \"delay\": 0}]}";
    }
    // Adds to both lists at once: "a" gives the configuration "aCfg" and a placement that refers
    // to it. The first entry of a list gets no leading comma.
    void add(std::string& cfgs, std::string& places, int& x, const std::string& name, const std::string& cfg) {
        cfgs += (cfgs.empty() ? "\"" : ", \"") + name + "Cfg\": " + cfg;
        places += (places.empty() ? "" : ", ") + placement(name, name + "Cfg", std::to_string(x), "1000");
        x += 100;
    }

    // Tasks are parsed before the map is entered, so the framing links can be built from this
    // test's plots. A second call in one test does not read the task file again, since the map is
    // then already parsed.
    building::LyMap* enterMap() {
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_1);
        screen_ = building::BuildingMgr::getInstance()->enterMap(building::MAP_IDX_1);
        scene_->addChild(screen_, 0, 1987);
        frames(1);
        return screen_;
    }
    // Fields not listed here keep the defaults of s_play_item_data, so this writes a whole record
    // and does not change a stored one in part.
    static void save(const std::string& item, int buildFinish, int buildStep, int styleIdx, int curPlayableNum = 0) {
        building::s_play_item_data data;
        data.buildFinish = buildFinish;
        data.buildStep = buildStep;
        data.styleIdx = styleIdx;
        data.curPlayableNum = curPlayableNum;
        building::PlayerData::getInstance()->saveItemData(item, data);
    }
    static void repairedOne() { building::PlayerData::getInstance()->updateFixItemCnt(); }
    // The callbacks the picker gives, in order: "close:1", "finish:0".
    building::LyMap::PickerCallback record(const std::string& which) {
        // which is copied into the callback, while this is captured as a pointer, so the callback
        // must not run after the fixture is gone. Callbacks made with different names write to the
        // same list, which keeps their order relative to each other.
        return [this, which](bool confirmed) { calls_.push_back(which + ":" + (confirmed ? "1" : "0")); };
    }
    building::LyItemPicker* picker() const { return screen_->getPicker(); }
    // Null ends this helper with a recorded failure instead of a crash; the test itself goes on.
    static void click(building::QCoreBtn* button) {
        ASSERT_NE(button, nullptr);
        button->clickCallback(button, -1);
    }
    // A picker has to be open, as the member is looked up on it; a button that is not found is
    // then reported by click.
    void press(const char* member) const { click(picker()->getCoreBtn(member)); }
    // Works per item because no two items share a skeleton file. It gives the animation set last,
    // even if that has finished, and "" when none was set since the records were cleared.
    static std::string lastPlay(const std::string& item) {
        const std::vector<std::string> plays = spinePlays(item + ".skel");
        return plays.empty() ? "" : plays.back();
    }
    static building::CtlSdkEvent* analytics() { return building::CtlSdkEvent::getInstance(); }

    building::LyMap* screen_ = nullptr;
    std::vector<std::string> calls_;
};

}  // namespace game_test
