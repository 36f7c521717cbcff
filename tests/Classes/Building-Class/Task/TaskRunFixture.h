/*
 * Gives task tests a running map and puts the process-wide managers back afterwards. Set-up writes
 * the map's resources and starts with no map's tasks parsed; a test then calls enterWith, which
 * writes the task file, parses map and tasks, and shows the screen. The parsers, the runner, the
 * director and the audio manager are singletons that outlive a test, so tear-down has to undo what
 * a test left in them.
 */
#pragma once
// A live map screen (the "lyMap" layout with its "out" and "in" timelines, the task button and
// the touch blocker) on the running scene, a bus whose level tests set, and helpers to read a
// task file and count "EVENT_BI_TASK_END". Time moves only by frames of 1/60 s.
#include <string>
#include <utility>
#include <vector>

#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "Classes/Building-Class/Map/MapItemsFixture.h"
#include "Classes/Building-Class/Task/TaskFiles.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "engine/assets/AudioEngine.h"
#include "engine/core/EventDispatcher.h"

namespace game_test {

class LevelBus : public RecordingBus {
public:
    // Reads the field at each call, so a test can raise the level in the middle of a run and the
    // next question gets the new answer.
    int getMaxLevel() override { return maxLevel; }
    int maxLevel = 10;
};

class TaskRunFixture : public MapItemsFixture {
protected:
    void SetUp() override {
        MapItemsFixture::SetUp();
        // The bus is handed over by pointer and is a member of the fixture, so tests change what
        // the game sees through levels_.maxLevel.
        building::ModuleBusMgr::getInstance()->registerModuleBus(&levels_);
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        putMap("{" + cfgWithPolygon("box", "[]") + R"(, "lampCfg": {"itemType": "PLAYABLE", "initAnim": "", "anims": {},
            "build": [], "playable": {"playableTempl": "R1W1", "icons": [], "displayBitPosArr": [1, 0], "animGps": {}}}})",
               itemInfos({placement("lamp", "lampCfg", "300", "300")}, "4000, 3000"));
        putResource("map1_grid.json", R"({"conf": {"grid_w": 500, "grid_h": 500}})");
        putResource("lyMap.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 0.3},
            {"name": "out", "duration": 0.3}], "root": {"class": "LyMap", "children": [
            {"class": "Node", "member": "ndScollView"}, {"class": "Node", "member": "nd_poply"},
            {"class": "LayoutFile", "member": "btnTask", "properties": [{"name": "file", "type": "file", "value": "btnT"}]},
            {"class": "Node", "member": "btnEnable"}]}})");
        putResource("btnT.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 0.5},
            {"name": "in copy", "duration": 1}], "root": {"class": "QCoreBtn"}})");
        // The callback writes to this fixture. The listener is kept in ends_ so that tear-down can
        // remove it before the fixture is gone.
        ends_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            building::EVENT_BI_TASK_END, [this](engine::EventCustom*) { ++taskEnds_; });
        ::CtlAudioMgr::destroyInstance();
        engine::AudioEngine::reset();
    }
    void TearDown() override {
        // Removed before the runner is cancelled, so nothing that happens during tear-down is
        // counted or reaches the fixture.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(ends_.get());
        // Cancelled while the scene still exists; the director's reset comes after it.
        runner()->taskCancel();
        engine::Director::getInstance()->reset();
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        ::CtlAudioMgr::destroyInstance();
        engine::AudioEngine::reset();
        MapItemsFixture::TearDown();
    }

    static building::CtlTaskPlot* runner() { return building::CtlTaskPlot::getInstance(); }

    // Reads the task file of (name, task object) and enters the map.
    building::LyMap* enterWith(const std::vector<std::pair<std::string, std::string>>& taskObjects) {
        // The file has to be there before parseTask, which reads the tasks of map 1, and both
        // parsers have to run before the screen is built from their data.
        putResource("map1_taskInfos.json", tasks::file(taskObjects));
        building::CtlMapParse::getInstance()->parseMap(building::MAP_IDX_1);
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_1);
        map_ = building::LyMap::Layer();
        scene_->addChild(map_, 0, 1987);
        // One frame lets the new screen start running before the test looks at it.
        frames(1);
        return map_;
    }
    // The blocker is the "btnEnable" node, and its visibility stands for touches being blocked.
    // Needs a map, so enterWith comes first.
    bool touchesBlocked() const { return map_->getByName("btnEnable")->isVisible(); }
    // Counts exact matches of "file:timeline", such as "story1.ccbi:in". Plays of the same layout
    // by different nodes add up.
    static size_t plays(const std::string& entry) {
        size_t n = 0;
        for (const std::string& play : layoutPlays()) n += play == entry ? 1 : 0;
        return n;
    }

    LevelBus levels_;
    // Null until enterWith; the scene it is added to keeps the screen alive.
    building::LyMap* map_ = nullptr;
    int taskEnds_ = 0;
    engine::RefPtr<engine::EventListenerCustom> ends_;
};

}  // namespace game_test
