/*
 * Drives the task runner through whole stages on a simulated map and checks what it leaves behind:
 * group index, blocked touches, layout animations, stars, experience and saved progress. A test
 * enters a map with task definitions written as JSON, starts one by name, then moves the clock by
 * frames or seconds and looks between the moves. Steps on the map report back to the runner, which
 * goes to the next group or ends the stage. Timing matters throughout: a first group without a
 * guide waits ten frames, a sixth of a second, before its steps appear.
 */
#include "Building-Class/Task/BICtlTaskPlot.h"

#include <gtest/gtest.h>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Task/BICtlTaskTrigger.h"
#include "Building-Class/Task/BITaskPlot.h"
#include "Classes/Building-Class/Task/TaskRunFixture.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"

namespace game_test {
namespace {

using building::PlayerData;
using namespace tasks;
using Pool = std::vector<std::pair<std::string, std::string>>;

// A step that only ends when the test says so.
class HeldStep : public building::TaskPlot {
public:
    // Gives a step without plot data. The variant tests call initData on it themselves, while the
    // stray report test hands it over as it is.
    static HeldStep* create() { return building::createPlotNode<HeldStep>(); }
};

// Adds to the run fixture a layout for the tip and small readers for progress, running steps and
// the tip flag.
class BICtlTaskPlotTest : public TaskRunFixture {
protected:
    // The base goes first, because the resource and the store used below belong to its setup.
    void SetUp() override {
        TaskRunFixture::SetUp();
        // The tip needs its in and out timelines, the node task_1 that the list test looks up, and
        // two description labels. Both timelines last 0.3 seconds.
        putResource("lyTaskNew.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 0.3},
            {"name": "out", "duration": 0.3}], "root": {"class": "QCoreLayer", "children": [
            {"class": "Node", "member": "task_1"}, {"class": "Label", "member": "des0"},
            {"class": "Label", "member": "des1"}]}})");
        // Starting from false means that a true value read later was written during the test.
        store().setBoolForKey(building::CtlTaskTrigger::kTaskTipKey, false);
    }
    static building::s_play_task_data progress(const std::string& task) { return PlayerData::getInstance()->getTaskData(task); }
    // Counts direct children of the map that are task steps. Zero while a task runs tells a group
    // that still waits from one that has started.
    static size_t steps(engine::Node* map) {
        size_t n = 0;
        // The map has other children too, so the cast picks out the steps by type.
        for (engine::Node* child : map->getChildren()) n += dynamic_cast<building::TaskPlot*>(child) != nullptr ? 1 : 0;
        return n;
    }
    bool tipKey() { return store().getBoolForKey(building::CtlTaskTrigger::kTaskTipKey, false); }
    // Gives null when the map has no child of that name, which is how the tests see that the tip
    // is gone.
    building::QCoreLayer* tip() const { return dynamic_cast<building::QCoreLayer*>(map_->getChildByName("lyTaskNew")); }
};

// Two groups of one second each: the first starts at frame 10, the second about a second later,
// and the stage ends a second after that. The tip flag turns true with the second group, well
// before the end is counted.
TEST_F(BICtlTaskPlotTest, GroupsRunOneAfterAnotherAndTheLastStartsTheTip) {
    enterWith({{"m1_task_a", task("\"star\": 1", {{"p1", plot("EMPTY", "1")}, {"p2", plot("EMPTY", "1")}},
                                  {{"s", R"([["p1"], ["p2"]])"}}, 30)}});
    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    EXPECT_TRUE(touchesBlocked());
    EXPECT_EQ(plays("lyMap.ccbi:out"), 1u);
    frames(9);
    EXPECT_EQ(steps(map_), 0u) << "the first group waits a sixth of a second";
    frames(1);
    EXPECT_EQ(steps(map_), 1u);
    EXPECT_FALSE(tipKey());
    seconds(1);
    EXPECT_EQ(runner()->getGroupIndex(), 1);
    EXPECT_TRUE(tipKey()) << "set when the last group starts";
    EXPECT_EQ(taskEnds_, 0);
    seconds(1);
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_EQ(taskEnds_, 1);
    EXPECT_EQ(progress("m1_task_a").finish, 1);
    EXPECT_EQ(PlayerData::getInstance()->getDayExpNew(), 30);
    EXPECT_FALSE(touchesBlocked());
    EXPECT_EQ(plays("lyMap.ccbi:in"), 1u);
    seconds(0.35f);
    EXPECT_EQ(layoutPlays().back(), "btnT.ccbi:in copy") << "TASK_TIP_KEY is set";
}

// The two stages differ in their last group: s1 ends with the guide, s2 with an empty step. The
// same name is started twice, and the second start runs s2 because the first stage end moved the
// progress on.
TEST_F(BICtlTaskPlotTest, AGuideGroupKeepsTheMapControlsAndStartsAtTheNextFrame) {
    enterWith({{"m1_task_a", task("", {{"g", plot("GUIDE", "1")}, {"e", plot("EMPTY", "1")}},
                                  {{"s1", R"([["g"]])"}, {"s2", R"([["g"], ["e"]])"}})}});
    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    EXPECT_EQ(plays("lyMap.ccbi:out"), 0u);
    frames(1);
    EXPECT_EQ(steps(map_), 1u);
    // One second for the guide plus a margin of 0.1, which is less than the sixth of a second
    // another group would wait. The step must therefore have started at the first frame.
    seconds(1.1f);
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_EQ(plays("lyMap.ccbi:in"), 0u) << "the last group held a guide";
    EXPECT_FALSE(touchesBlocked());

    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    // Two groups of one second, again without the opening wait.
    seconds(2.2f);
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_EQ(plays("lyMap.ccbi:in"), 1u) << "the last group held no guide";
}

// Task a releases b and c, so the second row task_1 shows. Task b releases d alone, so the row is
// hidden. Task e releases nothing, so no tip comes up, yet the flag is still set.
TEST_F(BICtlTaskPlotTest, TheTipListsTheTasksTheEndReleases) {
    const Pool pool = {{"p", plot("EMPTY", "1")}};
    const auto after = [&](const std::vector<std::string>& pre) {
        return task("\"des\": \"TASK_X\", " + trigger(1, pre), pool, {{"s", R"([["p"]])"}});
    };
    enterWith({{"m1_task_a", after({})}, {"m1_task_b", after({"m1_task_a"})}, {"m1_task_c", after({"m1_task_a"})},
               {"m1_task_d", after({"m1_task_b"})}, {"m1_task_e", after({"m1_task_z"})}});
    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    // The single group is also the last one, so the tip comes with it after the sixth of a second,
    // and 0.2 seconds is just past that.
    seconds(0.2f);
    ASSERT_NE(tip(), nullptr);
    EXPECT_TRUE(tip()->getByName("task_1")->isVisible());
    seconds(1);
    EXPECT_EQ(tip(), nullptr) << "the stage end sends it out";

    ASSERT_TRUE(runner()->startTask("m1_task_b"));
    seconds(0.2f);
    ASSERT_NE(tip(), nullptr);
    EXPECT_FALSE(tip()->getByName("task_1")->isVisible());
    seconds(1);

    // Earlier runs have set the flag already. Clearing it ties the final check to the start of e.
    store().setBoolForKey(building::CtlTaskTrigger::kTaskTipKey, false);
    // Task e waits for m1_task_z, which is not defined here, and still starts: the runner does not
    // ask whether a task was released.
    ASSERT_TRUE(runner()->startTask("m1_task_e"));
    seconds(0.2f);
    EXPECT_EQ(tip(), nullptr);
    EXPECT_TRUE(tipKey());
}

TEST_F(BICtlTaskPlotTest, TheTipLeavesAfterTwoSeconds) {
    enterWith({{"m1_task_a", task(trigger(1), {{"p", plot("EMPTY", "5")}}, {{"s", R"([["p"]])"}})},
               {"m1_task_b", task(trigger(1, {"m1_task_a"}), {{"p", plot("EMPTY")}}, {{"s", R"([["p"]])"}})}});
    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    seconds(0.2f);
    ASSERT_NE(tip(), nullptr);
    seconds(1.9f);
    EXPECT_NE(tip(), nullptr);
    seconds(0.1f);
    EXPECT_EQ(tip(), nullptr);
    EXPECT_TRUE(runner()->isTaskRunning());
}

// The runner starts a task that costs 5 with a balance of 3, and the stage end then leaves 0
// instead of -2. With a second stage still to play, curStage moves to 1 while finish stays 0.
TEST_F(BICtlTaskPlotTest, StarsAreSpentButNeverBelowZero) {
    enterWith({{"m1_task_a", task("\"star\": 5", {{"p", plot("EMPTY")}}, {{"s1", R"([["p"]])"}, {"s2", R"([["p"]])"}})}});
    PlayerData::getInstance()->setStarNum(3);
    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    // Ten frames of opening wait and one more for the step without a duration.
    frames(11);
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_EQ(PlayerData::getInstance()->getStarNum(), 0);
    EXPECT_EQ(progress("m1_task_a").curStage, 1);
    EXPECT_EQ(progress("m1_task_a").finish, 0);
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getSentEvents().back(), "TaskEnd");
}

// Covers a choice that leads nowhere. The plot v is in the pool but in no group, so the test
// builds the step itself and reports it as finished.
TEST_F(BICtlTaskPlotTest, AVariantWithoutItsPlayCancelsTheStage) {
    enterWith({{"m1_task_a", task("\"star\": 2", {{"v", plot("ITEMPLAY", "0", R"("buildItems": ["lamp"], "gapTime": 0, "triggerPlays": {"0_1": "more"})")},
                                                   {"p", plot("EMPTY", "1")}},
                                  {{"s", R"([["p"]])"}}, 20)}});
    building::s_play_item_data lamp;
    // The number 1 goes with the key 0_1 in triggerPlays, which names the play "more". The task
    // defines the play "s" alone.
    lamp.curPlayableNum = 1;
    map_->getMapItem("lamp")->setItemData(lamp);
    PlayerData::getInstance()->setStarNum(5);
    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    // Brings the stage past its opening wait, so the report arrives while a group is running.
    frames(11);
    HeldStep* variant = HeldStep::create();
    variant->initData(building::PLOT_TYPE_ITEMPLAY,
                      building::CtlTaskParse::getInstance()->getTaskInfo("m1_task_a")->plotPool.at("v"));
    engine::CapturingLog log;
    runner()->playablePlotFinish(variant);
    EXPECT_FALSE(runner()->isTaskRunning()) << "no play \"more\": the stage is cancelled";
    EXPECT_TRUE(log.contains("cancelled"));
    // A cancelled stage sends no end and takes no stars: the balance stays at 5 although the task
    // costs 2.
    EXPECT_EQ(taskEnds_, 0);
    EXPECT_EQ(PlayerData::getInstance()->getStarNum(), 5);
}

// Here the chosen play exists, and it is the stage's own play s, so the same two groups run again
// from the start. The end pays out as usual, 20 experience and 5 - 2 = 3 stars, but the pending
// variant holds curStage and finish at 0.
TEST_F(BICtlTaskPlotTest, AVariantChoiceRunsItsPlayAndAPendingOneKeepsTheStage) {
    enterWith({{"m1_task_a", task("\"star\": 2", {{"v", plot("ITEMPLAY", "0", R"("buildItems": ["lamp"], "gapTime": 0, "triggerPlays": {"0_1": "s"})")},
                                                   {"p", plot("EMPTY", "1")}},
                                  {{"s", R"([["p"], ["p"]])"}}, 20)}});
    building::s_play_item_data lamp;
    lamp.curPlayableNum = 1;
    map_->getMapItem("lamp")->setItemData(lamp);
    PlayerData::getInstance()->setStarNum(5);
    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    // The first group ends at about 1.17 seconds, so the report below comes from the second group
    // and the return to index 0 is a real change.
    seconds(1.2f);
    ASSERT_EQ(runner()->getGroupIndex(), 1);
    HeldStep* variant = HeldStep::create();
    variant->initData(building::PLOT_TYPE_ITEMPLAY,
                      building::CtlTaskParse::getInstance()->getTaskInfo("m1_task_a")->plotPool.at("v"));
    runner()->playablePlotFinish(variant);
    EXPECT_EQ(runner()->getGroupIndex(), 0) << "the chosen play starts at its first group";
    EXPECT_TRUE(runner()->isVariantPending());
    // Long enough for both groups of one second.
    seconds(2.1f);
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_EQ(progress("m1_task_a").curStage, 0);
    EXPECT_EQ(progress("m1_task_a").finish, 0);
    EXPECT_EQ(PlayerData::getInstance()->getDayExpNew(), 20);
    EXPECT_EQ(PlayerData::getInstance()->getStarNum(), 3);
    EXPECT_EQ(taskEnds_, 1);
}

// A finished task stays among the current tasks, and the task it releases is added behind it.
TEST_F(BICtlTaskPlotTest, TheLastStageFinishesTheTaskAndReleasesItsFollowers) {
    enterWith({{"m1_task_a", task("", {{"p", plot("EMPTY")}}, {{"s", R"([["p"]])"}})},
               {"m1_task_b", task(trigger(1, {"m1_task_a"}), {{"p", plot("EMPTY")}}, {{"s", R"([["p"]])"}})}});
    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    frames(11);
    EXPECT_EQ(progress("m1_task_a").finish, 1);
    EXPECT_EQ(PlayerData::getInstance()->getCurTasks(), (std::vector<std::string>{"m1_task_a", "m1_task_b"}));
}

// Four ways to fail: a task already finished, one without plays, one whose play has no groups, and
// a name that is not defined. The refusal comes before touches are blocked or the map controls
// leave.
TEST_F(BICtlTaskPlotTest, TasksThatCannotStartChangeNothing) {
    enterWith({{"m1_task_a", task("", {{"p", plot("EMPTY", "1")}}, {{"s", R"([["p"]])"}})},
               {"m1_task_none", R"({"plotPool": {}, "plays": {}})"},
               {"m1_task_empty", R"({"plotPool": {}, "plays": {"s": []}, "stagePlays": [{"name": "s", "exp": 0}]})"}});
    runner()->taskCancel();
    EXPECT_FALSE(runner()->isTaskRunning()) << "cancelling while idle does nothing";
    // The values are finish, curStage and animState, so the task counts as finished.
    PlayerData::getInstance()->saveTaskData("m1_task_a", {1, 1, 0});
    engine::CapturingLog log;
    for (const char* name : {"m1_task_a", "m1_task_none", "m1_task_empty", "m1_task_unknown"}) {
        EXPECT_FALSE(runner()->startTask(name)) << name;
        EXPECT_TRUE(log.contains(std::string("task ") + name + " cannot start")) << name;
    }
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_FALSE(touchesBlocked());
    EXPECT_EQ(plays("lyMap.ccbi:out"), 0u);
}

// The runner takes a finished step into account only while a group is running. The same stray step
// is reported once while idle and once during the opening wait, and neither moves the group index.
TEST_F(BICtlTaskPlotTest, ReportsOutsideAGroupAndEmptyGroupsAndCancelling) {
    enterWith({{"m1_task_a", task("\"star\": 1", {{"p", plot("EMPTY", "1")}}, {{"s", R"([[], ["p"]])"}})}});
    HeldStep* stray = HeldStep::create();
    runner()->plotFinish(stray);
    EXPECT_EQ(taskEnds_, 0) << "ignored while idle";
    ASSERT_TRUE(runner()->startTask("m1_task_a"));
    runner()->plotFinish(stray);
    EXPECT_EQ(runner()->getGroupIndex(), 0) << "ignored while the first group waits";
    // The empty first group starts at frame 10 and has no step that could report, so the runner
    // must go on by itself within that frame.
    frames(10);
    EXPECT_EQ(runner()->getGroupIndex(), 1) << "the empty group ended at once";
    PlayerData::getInstance()->setStarNum(4);
    runner()->taskCancel();
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_FALSE(touchesBlocked());
    // Longer than the one second of p, so a step that outlived the cancel would have time to
    // report and end the stage.
    seconds(2);
    EXPECT_EQ(taskEnds_, 0);
    EXPECT_EQ(PlayerData::getInstance()->getStarNum(), 4);
    EXPECT_EQ(progress("m1_task_a").curStage, 0);
}

}  // namespace
}  // namespace game_test
