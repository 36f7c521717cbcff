/*
 * Checks which tasks become current, wait or run by themselves as the player's level and finished
 * tasks change. Parsing a task file registers the tasks without open prerequisites; later stage
 * ends go through the unlock rules, which also look at the level. The tests play the runner's
 * part: they save the progress of a stage and then call finishTask. Player data, parser, module
 * bus and statistics are singletons, so the fixture puts its own bus and recorder in place and
 * takes them out again.
 */
#include "Building-Class/Task/BICtlTaskTrigger.h"

#include <gtest/gtest.h>

#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BIModuleBusFake.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Classes/Building-Class/Task/TaskFiles.h"
#include "Classes/GameStoreFixture.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

namespace {

using building::CtlTaskTrigger;
using building::PlayerData;
using namespace game_test::tasks;
using Names = std::vector<std::string>;

// Lets a test choose the player's level through maxLevel. The fixed level type 6 is there to be
// found again in the milestone reports.
class LevelBus : public building::ModuleBusFake {
public:
    int getMaxLevel() override { return maxLevel; }
    int getLevelType() override { return 6; }
    int maxLevel = 1;
};

// Holds the bus and the recorder as members, while the singletons keep plain pointers to them.
// Both must be unhooked before the fixture is destroyed.
class BICtlTaskTriggerTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        // Must be read before the test bus is registered, or TearDown would put back a bus that is
        // about to be destroyed.
        previous_ = building::ModuleBusMgr::getInstance()->getModuleBus();
        building::ModuleBusMgr::getInstance()->registerModuleBus(&bus_);
        // Drops the tasks a previous test may have left in the parser.
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        KestrowLevelStatistics::getInstance()->reset();
        // Set after the reset, so the recorder starts with clean statistics.
        KestrowLevelStatistics::getInstance()->setRecorder(&reports_);
    }
    // Undoes SetUp while bus_ and reports_ still exist; the store goes last.
    void TearDown() override {
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        building::ModuleBusMgr::getInstance()->registerModuleBus(previous_);
        KestrowLevelStatistics::getInstance()->setRecorder(nullptr);
        KestrowLevelStatistics::getInstance()->reset();
        GameStoreFixture::TearDown();
    }
    // A task of one stage per play name, with its head keys.
    static std::string taskOf(const std::string& head, int stages = 1) {
        // The plays are named s0, s1 and so on, and each has one group with the same step.
        std::vector<std::pair<std::string, std::string>> plays;
        for (int i = 0; i < stages; ++i) plays.push_back({"s" + std::to_string(i), R"([["p"]])"});
        return task(head, {{"p", plot("EMPTY")}}, plays);
    }
    // Passing through MAP_IDX_NONE makes the second call a change of map every time, even when a
    // test parses twice. Registration happens in that call, so stored tasks and progress must be
    // in place before it.
    void parse(const std::vector<std::pair<std::string, std::string>>& taskObjects) {
        putResource("map1_taskInfos.json", file(taskObjects));
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_1);
    }
    // Saves a stage end of the task as the runner does, then hands it to the unlock rules.
    static void endStage(const std::string& name, bool last) {
        building::s_play_task_data data = PlayerData::getInstance()->getTaskData(name);
        ++data.curStage;
        data.finish = last ? 1 : 0;
        // finishTask gets nothing but the name, so the new progress has to be saved before the
        // call.
        PlayerData::getInstance()->saveTaskData(name, data);
        unlocks()->finishTask(name);
    }
    static CtlTaskTrigger* unlocks() { return CtlTaskTrigger::getInstance(); }
    static Names current() { return PlayerData::getInstance()->getCurTasks(); }
    bool tipSet() { return store().getBoolForKey(CtlTaskTrigger::kTaskTipKey, false); }

    struct Reports : KestrowLevelStatistics::Recorder {
        std::vector<KestrowLevelStatistics::LevelEvent> events;
        void onReport(const KestrowLevelStatistics::LevelEvent& event) override { events.push_back(event); }
    };

    LevelBus bus_;
    building::ModuleBus* previous_ = nullptr;
    Reports reports_;
};

// The level is 5 and the task asks for 30, yet registration makes it current at once and does not
// put it among the waiting tasks.
TEST_F(BICtlTaskTriggerTest, ATaskWithoutPrerequisitesIsCurrentWhateverItsLevel) {
    bus_.maxLevel = 5;
    parse({{"m1_task_a", taskOf(trigger(30))}});
    EXPECT_EQ(current(), Names{"m1_task_a"});
    EXPECT_TRUE(unlocks()->getWaitTasks().empty());
}

// The level condition counts at a stage end and not at registration. Task b asks for 20 at level
// 12, so finishing a leaves it waiting and the tip flag unset. After the restart the level is
// still 12, but a is saved as finished and b becomes current.
TEST_F(BICtlTaskTriggerTest, AReleasedTaskWaitsForItsLevelUntilTheNextStart) {
    bus_.maxLevel = 12;
    parse({{"m1_task_a", taskOf(trigger(0))}, {"m1_task_b", taskOf(trigger(20, {"m1_task_a"}))}});
    store().setBoolForKey(CtlTaskTrigger::kTaskTipKey, false);
    endStage("m1_task_a", true);
    EXPECT_EQ(current(), Names{"m1_task_a"});
    EXPECT_EQ(unlocks()->getWaitTasks().count("m1_task_b"), 1u);
    EXPECT_FALSE(tipSet());

    restart();
    parse({{"m1_task_a", taskOf(trigger(0))}, {"m1_task_b", taskOf(trigger(20, {"m1_task_a"}))}});
    EXPECT_EQ(current(), (Names{"m1_task_a", "m1_task_b"})) << "registration has no level condition";
}

// Task b needs both a and d, and its level 1 is met from the start. Finishing a therefore leaves
// it waiting for d alone.
TEST_F(BICtlTaskTriggerTest, TheLastOpenPrerequisiteReleasesAtItsLastStage) {
    bus_.maxLevel = 10;
    parse({{"m1_task_a", taskOf(trigger(0), 2)}, {"m1_task_b", taskOf(trigger(1, {"m1_task_a", "m1_task_d"}))},
           {"m1_task_d", taskOf(trigger(0))}});
    store().setBoolForKey(CtlTaskTrigger::kTaskTipKey, false);
    EXPECT_EQ(unlocks()->getNextTasks("m1_task_a"), Names{}) << "D is still open";
    endStage("m1_task_a", false);
    endStage("m1_task_a", true);
    EXPECT_EQ(unlocks()->getWaitTasks().count("m1_task_b"), 1u);
    // getNextTasks looks ahead: it treats the named task as if it were finished, so d already
    // lists b while it is open.
    EXPECT_EQ(unlocks()->getNextTasks("m1_task_d"), Names{"m1_task_b"}) << "D is running, not finished";
    endStage("m1_task_d", true);
    // The released task goes to the end of the list and not to its place in the file.
    EXPECT_EQ(current(), (Names{"m1_task_a", "m1_task_d", "m1_task_b"}));
    EXPECT_TRUE(tipSet());
    EXPECT_TRUE(unlocks()->getWaitTasks().empty());
}

// The first of two stages leaves finish at 0, so neither the list nor the tip flag changes. The
// second sets it and releases b.
TEST_F(BICtlTaskTriggerTest, OnlyTheLastStageOfAPrerequisiteReleases) {
    bus_.maxLevel = 10;
    parse({{"m1_task_a", taskOf(trigger(0), 2)}, {"m1_task_b", taskOf(trigger(1, {"m1_task_a"}))}});
    store().setBoolForKey(CtlTaskTrigger::kTaskTipKey, false);
    endStage("m1_task_a", false);
    EXPECT_EQ(current(), Names{"m1_task_a"});
    EXPECT_FALSE(tipSet());
    endStage("m1_task_a", true);
    EXPECT_EQ(current(), (Names{"m1_task_a", "m1_task_b"}));
    EXPECT_TRUE(tipSet());
}

// getAutoRunTask hands out a task once and then forgets it, which is why the second call gives an
// empty name. Tasks whose conditions are still open stay in the list for later calls.
TEST_F(BICtlTaskTriggerTest, AnAutoTaskRunsOnceItsLevelAndPrerequisitesAreThere) {
    bus_.maxLevel = 1;
    parse({{"m1_task_a", taskOf(trigger(0))},
           {"m1_task_auto1", taskOf("\"taskType\": \"AUTO\", " + trigger(1))},
           {"m1_task_auto2", taskOf("\"taskType\": \"AUTO\", " + trigger(1, {"m1_task_a"}))},
           {"m1_task_auto3", taskOf("\"taskType\": \"AUTO\", " + trigger(3))}});
    EXPECT_EQ(current(), Names{"m1_task_a"}) << "auto tasks never join the current tasks";
    EXPECT_EQ(unlocks()->getAutoRunTask(), "m1_task_auto1");
    EXPECT_EQ(unlocks()->getAutoRunTask(), "") << "auto2 waits for A, auto3 for level 3";
    endStage("m1_task_a", true);
    EXPECT_EQ(unlocks()->getAutoRunTask(), "m1_task_auto2") << "kept in the list at the stage end of A";
    // Raising the level is enough for auto3: it has no prerequisites, and reaching its level
    // exactly counts.
    bus_.maxLevel = 3;
    EXPECT_EQ(unlocks()->getAutoRunTask(), "m1_task_auto3");
}

// Three stage ends give two reports. The two names differ in the case of their first letter, and
// the one with the capital adds none.
TEST_F(BICtlTaskTriggerTest, MilestonesAreReportedAtEachStageEnd) {
    parse({{"m1_task_d2", taskOf(trigger(0), 2)}, {"M1_task_d2", taskOf(trigger(0))}});
    endStage("m1_task_d2", false);
    endStage("m1_task_d2", true);
    endStage("M1_task_d2", true);
    const auto& events = reports_.events;
    // Must stop the test on a wrong count, since the loop below would pass without a single check
    // on an empty list.
    ASSERT_EQ(events.size(), 2u);
    for (const auto& event : events) {
        EXPECT_EQ(event.kind, "start");
        EXPECT_EQ(event.levelId, -2);
        EXPECT_EQ(event.levelType, 6);
    }
}

// Covers merging the stored list with a parsed file. Task a waits for the undefined m1_task_q, so
// the first parse leaves the stored text unchanged. Task b would qualify by itself and still
// appears once, and z stays although it is finished.
TEST_F(BICtlTaskTriggerTest, RegistrationKeepsEveryStoredCurrentTask) {
    PlayerData::getInstance()->saveCurTasks({"m1_task_b", "m1_task_z"});
    PlayerData::getInstance()->saveTaskData("m1_task_z", {1, 1, 4});  // finished, its completion row not yet shown
    parse({{"m1_task_a", taskOf(trigger(0, {"m1_task_q"}))}, {"m1_task_b", taskOf(trigger(0))},
           {"m1_task_z", taskOf(trigger(0))}});
    EXPECT_EQ(store().getStringForKey("STORAGE_KEY_CURTASKS"), R"(["m1_task_b", "m1_task_z"])");
    EXPECT_EQ(current(), (Names{"m1_task_b", "m1_task_z"}));

    // Now a has no prerequisite. It lands behind the stored names, although it comes first in the
    // file.
    parse({{"m1_task_a", taskOf(trigger(0))}, {"m1_task_b", taskOf(trigger(0))}, {"m1_task_z", taskOf(trigger(0))}});
    EXPECT_EQ(current(), (Names{"m1_task_b", "m1_task_z", "m1_task_a"})) << "a new current task is appended";
}

}  // namespace
