// The trigger configuration files and the trigger system: which triggers load, when they fire,
// which of those that fire together run, and what running leaves in the player data.
#include "Match3-Class/Trigger/TriggerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/AudioFixture.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Trigger/TriggerCondition.h"
#include "Match3-Class/UI/CtlTutorial.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "engine/core/EventDispatcher.h"
#include "json/Json.h"

namespace {

using json11::Json;

// The tests run against singletons and static level values, so SetUp resets them, pins level 1 of
// type 24 and writes the sheets that triggers refer to by id. A test then adds its own
// game_trigger sheet, mostly through load(), drives time with update() and events with send(), and
// reads the outcome from the tutorial steps shown, the manager's lists and the stored finished
// flags.
class TriggerManagerTest : public game_test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        manager()->reset();
        CtlTutorial::getInstance()->clearConfig();
        CtlTutorial::getInstance()->clearTutorialNode();
        savedLevel_ = M3GVar::_lvId;
        savedType_ = M3GVar::_levelType;
        M3GVar::_lvId = 1;
        M3GVar::_levelType = 24;
        CtlMoveLimit::getInstance()->init();
        putSheet("game_trigger_variable", {{{"id", 50001}, {"name", "var_level_id"}},
                                           {{"id", 50002}, {"name", "var_play_step"}},
                                           {{"id", 50003}, {"name", "var_trigger_finish"}},
                                           {{"id", 50004}, {"name", "var_unknown"}}});
        // Event 9 names a class that does not exist, so a trigger that lists it must not load.
        putSheet("game_trigger_event", {{{"id", 1}, {"class_type", "TriggerEventStartLevel"}},
                                        {{"id", 2}, {"class_type", "TriggerEventGridStable"}},
                                        {{"id", 9}, {"class_type", "TriggerEventNope"}}});
        // Condition 1 has type 0 and holds without a variable. 2 needs three used moves, 3 asks
        // whether trigger 12 has run, 4 and 5 test the level against 9 and 10, and 6 to 8 fail on
        // an operator, a variable and a type that are unknown.
        putSheet("game_trigger_condition",
                 {{{"id", 1}, {"type", 0}},
                  {{"id", 2}, {"type", 1}, {"variable_id", 50002}, {"compare_type", ">="}, {"value", "3"}},
                  {{"id", 3}, {"type", 1}, {"variable_id", 50003}, {"compare_type", "=="}, {"value", "12"}},
                  {{"id", 4}, {"type", 1}, {"variable_id", 50001}, {"compare_type", "<="}, {"value", "9"}},
                  {{"id", 5}, {"type", 1}, {"variable_id", 50001}, {"compare_type", "<="}, {"value", "10"}},
                  {{"id", 6}, {"type", 1}, {"variable_id", 50001}, {"compare_type", "=~"}, {"value", "1"}},
                  {{"id", 7}, {"type", 1}, {"variable_id", 50004}, {"compare_type", "=="}, {"value", "1"}},
                  {{"id", 8}, {"type", 2}}});
        // Action n shows tutorial step n (a screen step); action 10 has step "0".
        std::vector<Json::object> actions{{{"id", 10}, {"type", 0}, {"param1", "0"}}};
        // No record is written for step 0, so action 10 runs without showing anything, which lets
        // a test tell running from showing.
        std::vector<Json::object> steps;
        for (int step = 1; step <= 6; ++step) {
            actions.push_back({{"id", step}, {"type", 0}, {"param1", std::to_string(step)}});
            steps.push_back({{"id", step}, {"type", 0}, {"can_force_close", 1}});
        }
        putSheet("game_trigger_action", actions);
        putSheet("game_tutorial_config", steps);
    }
    void TearDown() override {
        manager()->reset();
        CtlTutorial::getInstance()->clearConfig();
        CtlTutorial::getInstance()->clearTutorialNode();
        M3GVar::_lvId = savedLevel_;
        M3GVar::_levelType = savedType_;
        AudioFixture::TearDown();
    }

    static TriggerManager* manager() { return TriggerManager::getInstance(); }
    // A json11 object is a std::map sorted by key text, so numbering from 100 keeps the keys
    // equally long and the records in order; with r9 and r10, r10 would come first. Order matters
    // where two records share an id.
    void putSheet(const std::string& file, const std::vector<Json::object>& records) const {
        Json::object sheet;
        for (size_t i = 0; i < records.size(); ++i) sheet["r" + std::to_string(100 + i)] = records[i];
        putResource(file + ".json", Json(Json::object{{"main_sheet", sheet}}).dump());
    }
    // events, conditions and actions are id lists separated by "|". In these tests type 0 triggers
    // are looked at on updates and type 1 triggers wait for their event; cycle 1 lets a trigger
    // run more than once.
    static Json::object trigger(int id, int type, const std::string& events, const std::string& conditions,
                                const std::string& actions, int priority = 0, int cycle = 0) {
        return {{"id", id},           {"opened", 1},         {"type", type},         {"events", events},
                {"conditions", conditions}, {"actions", actions}, {"priority", priority}, {"cycle_triggle", cycle}};
    }
    // The sheet must be written first: initConfigs reads the files once, and later calls read
    // nothing until reset().
    void load(const std::vector<Json::object>& triggers) {
        putSheet("game_trigger", triggers);
        manager()->initConfigs();
    }
    bool loaded(int id) const { return manager()->getTriggerByConfigId(id) != nullptr; }
    // One update of the manager: 1/30 s in two frames.
    static void update() { frames(2); }
    static void send(const char* event) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
    }
    // The tutorial steps shown so far, in the order they were added.
    static std::vector<int> shownSteps() {
        // Shown steps stay in the scene as children, so one shown three times appears three times
        // here.
        std::vector<int> ids;
        for (engine::Node* child : runningScene()->getChildren())
            if (auto* step = dynamic_cast<TutorialNode*>(child)) ids.push_back(step->getStep().id);
        return ids;
    }
    static bool finished(int id) { return PlayerData::getInstance()->getTriggerStatus(id); }

    int32_t savedLevel_ = 1;
    int32_t savedType_ = 24;
};

// --- Loading ---------------------------------------------------------------------------------

TEST_F(TriggerManagerTest, TheLevelTypesFileWinsAndThePlainOneStandsIn) {
    // Type 3 has a file of its own and reads only that; type 4 has none and falls back to
    // game_trigger. The reset() between them is needed, since a second initConfigs would read
    // nothing.
    putSheet("game_trigger3", {trigger(31, 0, "", "", "")});
    putSheet("game_trigger", {trigger(30, 0, "", "", "")});
    M3GVar::_levelType = 3;
    manager()->initConfigs();
    EXPECT_TRUE(loaded(31));
    EXPECT_FALSE(loaded(30));
    manager()->reset();
    M3GVar::_levelType = 4;
    manager()->initConfigs();
    EXPECT_TRUE(loaded(30));
}

TEST_F(TriggerManagerTest, WhichRecordsLoad) {
    PlayerData::getInstance()->setTriggerStatus(21, true);
    PlayerData::getInstance()->setTriggerStatus(22, true);
    // The level must be set before load(): level conditions are weighed while loading, so at level
    // 10 trigger 24 is left out and 25 stays. A condition on used moves does not keep a trigger
    // from loading; it is weighed when the trigger would fire.
    M3GVar::_lvId = 10;
    Json::object closed = trigger(23, 1, "1", "1", "1");
    closed["opened"] = 0;
    Json::object first = trigger(27, 0, "", "", "", 4);
    Json::object second = trigger(27, 0, "", "", "", 9);
    load({trigger(21, 0, "", "", ""), trigger(22, 0, "", "", "", 0, 1), closed, trigger(24, 0, "", "4", ""),
          trigger(25, 0, "", "5", ""), first, second});
    EXPECT_FALSE(loaded(21)) << "finished, fires once";
    EXPECT_TRUE(loaded(22)) << "finished, re-armable";
    EXPECT_FALSE(loaded(23)) << "not opened";
    EXPECT_FALSE(loaded(24)) << "meant for levels up to 9";
    EXPECT_TRUE(loaded(25)) << "meant for levels up to 10";
    ASSERT_TRUE(loaded(27));
    EXPECT_EQ(manager()->getTriggerByConfigId(27)->getPriority(), 4) << "the first record of an id stays";
}

TEST_F(TriggerManagerTest, IdListsGiveTheirRecordsInOrder) {
    Json::object numeric = trigger(43, 0, "", "", "");
    // A JSON number where a string list is expected: the trigger still loads, but with no events.
    numeric["events"] = 2;
    // Order and repeats are kept: "2|1" gives event 2 before 1, and "1|5|1" gives three
    // conditions.
    load({trigger(41, 1, "2|1", "1|5|1", "10|"), trigger(42, 1, "", "", ""), numeric});
    const s_trigger_config& two = manager()->getTriggerByConfigId(41)->getConfig();
    ASSERT_EQ(two.events.size(), 2u);
    EXPECT_EQ(two.events[0].class_type, "TriggerEventGridStable");
    EXPECT_EQ(two.events[1].class_type, "TriggerEventStartLevel");
    EXPECT_EQ(two.conditions.size(), 3u);
    EXPECT_EQ(two.actions.size(), 1u) << "a closing \"|\" adds no id";
    EXPECT_TRUE(manager()->getTriggerByConfigId(42)->getConfig().events.empty());
    EXPECT_TRUE(manager()->getTriggerByConfigId(43)->getConfig().events.empty()) << "a number is no list";
}

TEST_F(TriggerManagerTest, ARecordNamingAMissingIdOrAClasslessEventIsSkippedAlone) {
    // 51 names a missing condition, 52 the event without a class, 53 a missing action. 54 follows
    // them in the sheet and must still load.
    load({trigger(51, 0, "", "99", "1"), trigger(52, 0, "9", "", "1"), trigger(53, 0, "", "", "77"),
          trigger(54, 0, "", "", "1")});
    EXPECT_FALSE(loaded(51));
    EXPECT_FALSE(loaded(52));
    EXPECT_FALSE(loaded(53));
    EXPECT_TRUE(loaded(54));
    update();
    EXPECT_EQ(shownSteps(), (std::vector<int>{1})) << "nothing of the skipped ones runs";
}

TEST_F(TriggerManagerTest, ASecondInitReadsNothingAndNoFileMeansNoTriggers) {
    // No game_trigger sheet exists yet. This first call still counts as the one read, so the sheet
    // added afterwards is ignored.
    manager()->initConfigs();
    EXPECT_EQ(manager()->getTriggerCount(), 0u);
    EXPECT_TRUE(manager()->isUpdating()) << "it runs without a triggers file";
    putSheet("game_trigger", {trigger(61, 0, "", "", "")});
    manager()->initConfigs();
    EXPECT_EQ(manager()->getTriggerCount(), 0u);
}

// --- Firing and running ----------------------------------------------------------------------

TEST_F(TriggerManagerTest, APlainTriggerRunsAtTheFirstUpdateOnceAndNotAfterARestart) {
    // Action 10 shows no step, so the finished flag is what proves that the trigger ran. Without a
    // cycle it is then dropped from the manager.
    load({trigger(71, 0, "", "", "10")});
    ASSERT_TRUE(loaded(71));
    update();
    EXPECT_FALSE(loaded(71));
    EXPECT_TRUE(manager()->getExecuteList().empty());
    EXPECT_TRUE(finished(71)) << "ran, though its action showed nothing";
    EXPECT_TRUE(shownSteps().empty());
    update();
    frames(1);
    // restart() and reset() leave only the stored player data to say that 71 has run, and loading
    // must go by that flag.
    restart();
    manager()->reset();
    manager()->initConfigs();
    EXPECT_FALSE(loaded(71));
}

TEST_F(TriggerManagerTest, AStartLevelTriggerIsWokenByItsEventOnlyAndWaitsForTheNextStartWhenItsConditionsFail) {
    // Needs event 1 and three used moves. A failed start is not remembered: the moves made later
    // do not fire the trigger, even over five updates, until the event comes again.
    load({trigger(81, 1, "1", "2", "1")});
    send("EVENT_START_LEVEL");  // no move made yet: the condition fails
    update();
    EXPECT_TRUE(shownSteps().empty());
    for (int move = 0; move < 3; ++move) CtlMoveLimit::getInstance()->reduceMoveNum();
    for (int n = 0; n < 5; ++n) update();
    EXPECT_TRUE(shownSteps().empty()) << "never polled";
    send("EVENT_START_LEVEL");
    EXPECT_EQ(manager()->getExecuteList().size(), 1u) << "fired at once";
    EXPECT_TRUE(shownSteps().empty()) << "it runs at the next update";
    update();
    EXPECT_EQ(shownSteps(), (std::vector<int>{1}));
}

TEST_F(TriggerManagerTest, OfTriggersFiringTogetherThePriorityDecidesWhichRun) {
    struct Case {
        const char* name;
        int firstPriority;
        int secondPriority;
        std::vector<int> shown;  // steps 1 and 2 belong to triggers 91 and 92
        bool secondBack;
    };
    // firstPriority belongs to 91, secondPriority to 92. A 5 against a 3 runs alone; 3 and 1 both
    // run, the 1 first although it stands second in the sheet; with two zeros the first to fire
    // runs and the other goes back.
    const Case cases[] = {
        {"5 and 3: only 5", 3, 5, {2}, false},
        {"3 and 1: both, 1 first", 3, 1, {2, 1}, false},
        {"0 and 0: the first to fire", 0, 0, {1}, true},
    };
    for (const Case& c : cases) {
        // A trigger that has run is stored as finished and would not load again, so the flags are
        // cleared for each case, along with the manager and the steps in the scene.
        manager()->reset();
        runningScene()->removeAllChildren();
        CtlTutorial::getInstance()->clearTutorialNode();
        for (int id : {91, 92}) PlayerData::getInstance()->setTriggerStatus(id, false);
        load({trigger(91, 0, "", "", "1", c.firstPriority), trigger(92, 0, "", "", "2", c.secondPriority)});
        update();
        EXPECT_EQ(shownSteps(), c.shown) << c.name;
        // The trigger that did not run: 0 when two steps were shown, otherwise 92 if step 1 was
        // shown and 91 if step 2 was.
        const int back = c.shown.size() == 2 ? 0 : c.shown[0] == 1 ? 92 : 91;
        if (back != 0) {
            ASSERT_TRUE(loaded(back)) << c.name;
            EXPECT_TRUE(manager()->getTriggerByConfigId(back)->isReady()) << c.name << ": armed again";
            EXPECT_FALSE(finished(back)) << c.name;
        }
        EXPECT_EQ(back == 92, c.secondBack) << c.name;
    }
}

TEST_F(TriggerManagerTest, AReArmableGridStableTriggerRunsOnEveryUpdateWhileTheBoardRests) {
    // Called for its effect: the check stores its result, which getMapState() and the grid-stable
    // event then read.
    CtlGridMap::getInstance()->isGridMapStable();  // an empty board rests
    ASSERT_TRUE(CtlGridMap::getInstance()->getMapState());
    // The last 1 is the cycle flag: the trigger stays loaded and arms again after running, so
    // three updates show step 1 three times.
    load({trigger(101, 0, "2", "1", "1", 0, 1)});
    for (int n = 0; n < 3; ++n) update();
    EXPECT_EQ(shownSteps().size(), 3u);
    EXPECT_TRUE(loaded(101));
}

TEST_F(TriggerManagerTest, APausedTriggerIgnoresThePollAndItsEventsUntilResumed) {
    load({trigger(111, 0, "", "", "1"), trigger(112, 1, "1", "", "2")});
    manager()->pause();
    update();
    send("EVENT_START_LEVEL");
    update();
    EXPECT_TRUE(shownSteps().empty());
    manager()->resume();
    // The event sent during the pause is lost, so 112 needs a new one. It fires during the
    // dispatch, while 111 fires in the update; at equal priority one of them runs and the other
    // has to wait for the next update.
    send("EVENT_START_LEVEL");
    update();
    EXPECT_EQ(shownSteps().size(), 1u) << "one runs per update at equal priority";
    update();
    EXPECT_EQ(shownSteps().size(), 2u);
}

TEST_F(TriggerManagerTest, TheUpdateRunsWithoutALevelAndGridStableReportsTheLastCheck) {
    // No board view exists; the flag is whatever the board's last check left.
    CtlGridMap::getInstance()->isGridMapStable();
    load({trigger(121, 0, "2", "", "1")});
    update();
    EXPECT_EQ(shownSteps(), (std::vector<int>{1}));
}

// --- Conditions ------------------------------------------------------------------------------

TEST_F(TriggerManagerTest, ConditionsCompareTheLiveValues) {
    manager()->initConfigs();
    const auto condition = [](int id) { return TriggerCondition(*manager()->getConditionConfigWithId(id)); };
    std::vector<bool> bySteps;
    // The check comes before the move is taken, so the four results stand for 0, 1, 2 and 3 used
    // moves.
    for (int move = 0; move < 4; ++move) {
        bySteps.push_back(condition(2).checkStatus());
        CtlMoveLimit::getInstance()->reduceMoveNum();
    }
    EXPECT_EQ(bySteps, (std::vector<bool>{false, false, false, true})) << "moves used >= 3";

    // The 12 in condition 3 is a trigger id looked up in the player data; no such trigger has to
    // be loaded.
    EXPECT_FALSE(condition(3).checkStatus());
    PlayerData::getInstance()->setTriggerStatus(12, true);
    EXPECT_TRUE(condition(3).checkStatus()) << "trigger 12 has run";
    frames(1);
    restart();
    EXPECT_TRUE(condition(3).checkStatus()) << "and still after a restart";

    EXPECT_TRUE(condition(1).checkStatus());
    EXPECT_FALSE(condition(6).checkStatus()) << "unknown operator";
    EXPECT_FALSE(condition(7).checkStatus()) << "unknown variable";
    EXPECT_FALSE(condition(8).checkStatus()) << "unknown type";
    // Results for 4, 5 and 6 compared with 5, so below, equal and above are covered: ">=" gives
    // false, true, true.
    const std::pair<const char*, std::vector<bool>> operators[] = {
        {"==", {false, true, false}}, {"!=", {true, false, true}}, {">", {false, false, true}},
        {">=", {false, true, true}},  {"<", {true, false, false}}, {"<=", {true, true, false}},
    };
    for (const auto& [op, expected] : operators) {
        std::vector<bool> results;
        for (int a : {4, 5, 6}) results.push_back(TriggerCondition::compareValue(op, a, 5));
        EXPECT_EQ(results, expected) << op;
    }
}

}  // namespace
