/*
 * Drives the event controller through the life of a level and of a house task, then reads the
 * parameters back from the calls that reached the fake Java side. Counters, codes and times pile
 * up in the controller between events, and an entry or a sent event clears some of them, so the
 * order of calls within a test is part of what is checked. The fixture also resets this shared
 * state around each test. The task fixture adds a parsed task file on top.
 */
#include "App-Class/CtlSdkEvent.h"

#include <gtest/gtest.h>

#include <vector>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Classes/Building-Class/Task/TaskFiles.h"
#include "ServiceTest.h"
#include "engine/assets/UserDefault.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

namespace {

using building::CtlSdkEvent;
using json11::Json;

// Works on the process-wide controller, so set-up and tear-down both reset the counters, and the
// level id is saved and put back.
class CtlSdkEventTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
        zelAnalytics::ZelGoogleAnalytics::getInstance();
        savedLevel_ = M3GVar::_lvId;
        M3GVar::_lvId = 12;
        sdk()->resetLevelCounters();
        sdk()->setLvEntry(0);
        // Comes last, so that calls made by the steps above are not taken for events of the test.
        java.clearCalls();
    }
    void TearDown() override {
        M3GVar::_lvId = savedLevel_;
        sdk()->resetLevelCounters();
        sdk()->clearSentEvents();
        zelAnalytics::ZelGoogleAnalytics::destroyInstance();
        ServiceTest::TearDown();
    }

    static CtlSdkEvent* sdk() { return CtlSdkEvent::getInstance(); }

    // The parameters of the last custom event of that name that reached the Java side.
    Json lastEvent(const std::string& name) const {
        Json found;
        // The loop runs to the end on purpose, so a later event of the same name replaces an
        // earlier one. With no match the result is a null Json.
        for (const auto& call : java.callsTo("SendGoogleAnalyticsEventLog")) {
            std::string error;
            const Json event = Json::parse(call.arguments[1].asText(), error);
            if (event["zelctm_event_name"].string_value() == name) found = event["args"];
        }
        return found;
    }
    // A missing key reads as 0 here, and as an empty text in text(). Where absent and zero must be
    // told apart, the tests use has().
    static int number(const Json& event, const char* key) { return event[std::string("zelctm_") + key].int_value(); }
    static std::string text(const Json& event, const char* key) {
        return event[std::string("zelctm_") + key].string_value();
    }
    static bool has(const Json& event, const char* key) { return !event[std::string("zelctm_") + key].is_null(); }

    int savedLevel_ = 0;
};

TEST_F(CtlSdkEventTest, TheFirstEntryOfALevelCountsOneAndNothingSetTheEntry) {
    sdk()->lyGameOnEnter();
    const Json start = lastEvent("LevelStart");
    EXPECT_EQ(number(start, "level_id"), 12);
    EXPECT_EQ(number(start, "level_num"), 1);
    EXPECT_EQ(number(start, "entry"), 0);
    EXPECT_EQ(number(start, "reward_star"), 1);
    // The count is stored under a key that ends in the level id, so each level has its own.
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey("SdkLvEnterNum_12", 0), 1);
    sdk()->lyGameOnEnter();
    EXPECT_EQ(number(lastEvent("LevelStart"), "level_num"), 2);
}

TEST_F(CtlSdkEventTest, GoalCodesArePaddedToEightDigitsAndNeverCut) {
    struct Case {
        std::vector<int> kinds;
        const char* codes;
    };
    // Each kind adds two digits and the text is then filled with zeros: two kinds give 0203 and
    // four zeros. Six kinds give twelve digits, which stay whole because eight is a minimum and
    // not a limit.
    const Case cases[] = {
        {{7, 24}, "02030000"},
        {{0, 1, 2, 3, 4, 5}, "010101010101"},
        {{40}, "00000000"},  // a kind without a code adds its count only
    };
    for (const Case& c : cases) {
        // A new entry separates the cases. The second expects 3 * 6 = 18 goals, so the 6 of the
        // first must be gone by then.
        sdk()->lyGameOnEnter();
        for (int kind : c.kinds) sdk()->addWinTypeAndGoalNum(kind, 3);
        sdk()->eventLevelEvaluate1();
        const Json evaluate = lastEvent("LevelEvaluate1");
        EXPECT_EQ(text(evaluate, "level_type"), c.codes);
        EXPECT_EQ(number(evaluate, "goal_objs"), 3 * static_cast<int>(c.kinds.size()));
    }
}

TEST_F(CtlSdkEventTest, GiftAndInitialCodesSurviveTheEntryAndGoAfterTheSecondEvaluation) {
    // These two codes are added before the entry, because they belong to the level about to start;
    // the entry must not wipe them.
    sdk()->addGiftSpeCandy(BOOST_TYPE_BOMB);
    sdk()->addInitSpeCandy(6);
    sdk()->lyGameOnEnter();
    sdk()->addCreatSpeCandyNum(2);
    sdk()->eventLevelEvaluate2();
    Json evaluate = lastEvent("LevelEvaluate2");
    EXPECT_EQ(text(evaluate, "gift_prop_info"), "0");
    EXPECT_EQ(text(evaluate, "init_prop_info"), "4");
    EXPECT_EQ(text(evaluate, "make_prop_info"), "1");
    // Nothing was added since the first send, so the empty texts show that sending the event used
    // the codes up.
    sdk()->eventLevelEvaluate2();
    evaluate = lastEvent("LevelEvaluate2");
    EXPECT_EQ(text(evaluate, "gift_prop_info"), "");
    EXPECT_EQ(text(evaluate, "init_prop_info"), "");
}

TEST_F(CtlSdkEventTest, ALevelLostAfterContinuesCarriesTheTimingAndThePrice) {
    zelAnalytics::ZelGoogleAnalytics::getInstance()->setPrice(2.9f);
    sdk()->lyGameOnEnter();
    sdk()->resurgeByVideo();
    sdk()->resurgeByVideo();
    sdk()->setLvEndType(building::LV_END_TYPE_LOST);
    sdk()->eventLevelEnd();
    Json end = lastEvent("LevelEnd");
    // Two continues and the final loss make three ends.
    EXPECT_EQ(number(end, "end_num"), 3);
    EXPECT_EQ(number(end, "resurge_num"), 2);
    EXPECT_EQ(number(end, "is_giveup_resurge"), 0);
    EXPECT_EQ(number(end, "timing"), 1);
    // The price of 2.9 is read as a whole number, which cuts it to 2 and does not round it to 3.
    EXPECT_EQ(number(end, "price"), 2);
    EXPECT_FALSE(has(end, "error_info"));

    sdk()->lyGameOnEnter();
    sdk()->setLvEndType(building::LV_END_TYPE_LOST);
    sdk()->gamePause();  // in the background when the end is built
    sdk()->eventLevelEnd();
    end = lastEvent("LevelEnd");
    // Tested with has(), because number() would give 0 for a missing key and hide the difference.
    EXPECT_FALSE(has(end, "timing"));
    EXPECT_FALSE(has(end, "price"));
    EXPECT_EQ(number(end, "is_giveup_resurge"), 1);
    EXPECT_EQ(text(end, "error_info"), "onpause_onresume");
}

TEST_F(CtlSdkEventTest, TheLevelTimeLeavesOutTheAdTheContinueOfferAndThePause) {
    sdk()->lyGameOnEnter();
    advanceSeconds(10);
    sdk()->lyGameFinishAdTimeSt();
    advanceSeconds(5);
    sdk()->lyGameFinishAdTimeEt();
    sdk()->lyContinueTimeSt();
    advanceSeconds(4);
    sdk()->lyContinueTimeEt();
    sdk()->gamePause();
    advanceSeconds(30);
    sdk()->gameResume();
    advanceSeconds(1);
    // Of the 50 seconds that pass, 5 belong to the ad, 4 to the continue offer and 30 to the
    // pause, which leaves 10 + 1 = 11.
    EXPECT_EQ(sdk()->getLvTime(), 11);
}

TEST_F(CtlSdkEventTest, SwapDurationsCountFromTheSettledBoard) {
    CtlGridMap* grid = CtlGridMap::getInstance();  // no cells: stable as soon as it is asked
    sdk()->lyGameOnEnter();
    ASSERT_TRUE(grid->isGridMapStable());  // stamps the settled board
    advanceSeconds(120);
    // A duration takes two digits, so the 120 seconds since the board settled are written as 99.
    sdk()->addExchangeDuration();
    grid->isGridMapStable();
    advanceSeconds(7);
    // If this call stamped the board again, the next swap would read 00 instead of 07.
    grid->isGridMapStable();  // only the first stable frame after a swap is stamped
    sdk()->addExchangeDuration();
    // Ends the settled state, so the third swap has no settled board to count from and adds 00.
    grid->exit();  // moving again
    sdk()->addExchangeDuration();
    EXPECT_EQ(sdk()->getSwapDurations(), "990700");
}

TEST_F(CtlSdkEventTest, TheAverageConnectionCountsStraightWindowsOfThree) {
    struct Case {
        const char* name;
        std::vector<int> onCells;  // row * 9 + column; all cells when empty
        bool allOn;
        const char* text;
    };
    // The value is the number of windows a lit cell lies in, averaged over the lit cells. A full
    // board of 10 rows and 9 columns has 70 level and 72 upright windows, so 142 * 3 / 90 = 4.73.
    // A row of three has one window, so 1 * 3 / 3 = 1.00. With no lit cell the result must still
    // be 0.00, although there is nothing to divide by.
    const Case cases[] = {
        {"all 90 cells", {}, true, "4.73"},
        {"one cell", {40}, false, "0.00"},
        {"no cell", {}, false, "0.00"},
        {"a row of three", {0, 1, 2}, false, "1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t words[90] = {};
        for (int32_t& word : words) word = c.allOn ? 1 : 0;
        for (int cell : c.onCells) words[cell] = 1;
        sdk()->setAvgConNum(words);
        sdk()->eventLevelEvaluate1();
        EXPECT_EQ(text(lastEvent("LevelEvaluate1"), "avg_con_num"), c.text);
    }
}

// --- House tasks ---------------------------------------------------------------------------------

class CtlSdkEventTaskTest : public CtlSdkEventTest {
protected:
    void SetUp() override {
        CtlSdkEventTest::SetUp();
        // Leaves no map's tasks loaded, so every test starts from the file it writes itself.
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        engine::UserDefault::getInstance().setDirectory(path("writable"));
    }
    void TearDown() override {
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        // Sends an event, so it has to run before the base tear-down clears the sent events and
        // destroys the analytics object.
        sdk()->eventTaskEnd();  // no task left current
        CtlSdkEventTest::TearDown();
    }
    void parse(const std::vector<std::pair<std::string, std::string>>& taskObjects) {
        // The file has to be in place before map 1 is parsed. Going through MAP_IDX_NONE first
        // makes the parser leave any tasks it already holds.
        writeFile("map1_taskInfos.json", game_test::tasks::file(taskObjects));
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_1);
    }
    // Builds a task that costs 2 stars and waits for two others. The given one stands first, which
    // matters because ids follow only the first predecessor.
    static std::string after(const std::string& first) {
        return "{\"star\": 2, " + game_test::tasks::trigger(0, {first, "m1_task_other"}) + ", \"plotPool\": {}, \"plays\": {}}";
    }
};

TEST_F(CtlSdkEventTaskTest, IdsFollowTheChainOfFirstPredecessors) {
    parse({{"t2", after("m1_task_1")}, {"t3", after("t2")}, {"t4a", after("t3")}, {"t4b", after("t3")},
           {"t5", after("t4a")}, {"x", after("m1_task_other")}});
    // Ids are places on the chain, counted from 1. The first three tasks come before t2, which
    // gives t2 the 4 and t3 the 5.
    EXPECT_EQ(sdk()->getTaskId("m1_task_0_1"), 1);
    EXPECT_EQ(sdk()->getTaskId("m1_task_0_2"), 2);
    EXPECT_EQ(sdk()->getTaskId("m1_task_1"), 3);
    EXPECT_EQ(sdk()->getTaskId("t2"), 4);
    EXPECT_EQ(sdk()->getTaskId("t3"), 5);
    EXPECT_EQ(sdk()->getTaskId("t4b"), 6) << "the later of two successors";
    EXPECT_EQ(sdk()->getTaskId("t4a"), -99);
    EXPECT_EQ(sdk()->getTaskId("t5"), -99) << "off the chain";
    EXPECT_EQ(sdk()->getTaskId("x"), -99);
    // Asking for a task off the chain gives -99 and adds no entry.
    EXPECT_EQ(sdk()->getTaskIds().size(), 6u);
}

TEST_F(CtlSdkEventTaskTest, TaskStartAndTaskEndReportTheTaskAndTheStyleChoices) {
    parse({{"t2", after("m1_task_1")}});
    building::PlayerData::getInstance()->setStarNum(7);
    sdk()->eventTaskStart("t2");
    Json start = lastEvent("TaskStart");
    EXPECT_EQ(number(start, "task_id"), 4);
    EXPECT_EQ(number(start, "level_num"), 1);
    EXPECT_EQ(number(start, "star"), 2);
    EXPECT_EQ(number(start, "have_star"), 7);

    // These five seconds pass before the style panel opens and must not show up in the duration,
    // which is 12.
    engine::Clock::advance(5);
    sdk()->taskBoardOnEnter();
    sdk()->lyItemStyleOnEnter();
    for (int i = 0; i < 3; ++i) sdk()->addTaskChooseTime();
    engine::Clock::advance(12);
    sdk()->lyItemStyleClose();
    sdk()->setTaskEndType(building::TASK_END_TYPE_1);
    // Raises the stored start count from 1 to 2, which the end event then reports as level_num.
    sdk()->updateTaskStartNum();
    sdk()->eventTaskEnd();
    Json end = lastEvent("TaskEnd");
    EXPECT_EQ(number(end, "task_id"), 4);
    EXPECT_EQ(number(end, "choose_time"), 2) << "three selections, the confirmed one not counted";
    EXPECT_EQ(text(end, "end_type"), "1");
    EXPECT_EQ(text(end, "duration"), "12");
    EXPECT_EQ(number(end, "level_num"), 2);
    EXPECT_EQ(sdk()->getTaskStartNum("t2"), 2);

    // The first end also cleared the current task and its choices, so this one has nothing left to
    // report.
    sdk()->eventTaskEnd();
    end = lastEvent("TaskEnd");
    EXPECT_EQ(number(end, "task_id"), -99) << "no task started";
    EXPECT_FALSE(has(end, "star"));
    EXPECT_EQ(text(end, "end_type"), "");
    EXPECT_EQ(text(end, "duration"), "");
    EXPECT_EQ(number(end, "choose_time"), 0);
}

TEST_F(CtlSdkEventTaskTest, TaskBoardReportsTheBalanceAndHowItEnded) {
    building::PlayerData::getInstance()->setStarNum(3);
    sdk()->eventTaskBoard(building::BOARD_END_TYPE_TASK_OK);
    const Json board = lastEvent("TaskBoard");
    EXPECT_EQ(number(board, "have_star"), 3);
    // The end type is a number in this event, while TaskEnd sends its own as text.
    EXPECT_EQ(number(board, "end_type"), 1);
}

}  // namespace
