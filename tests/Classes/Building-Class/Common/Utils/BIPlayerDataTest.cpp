/*
 * Checks the house-side player data against the key-value store beneath it: defaults, limits, the
 * stored JSON text and what is left after a restart. Tests write through the data object or
 * straight into the store, restart to drop values held in memory, and read back. Current tasks
 * also depend on the parsed task table, and the star count is passed on to the user statistics
 * record.
 */
#include "Building-Class/Common/Utils/BIPlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Building-Class/Task/BICtlTaskParse.h"
#include "Classes/GameStoreFixture.h"
#include "engine/core/Director.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"

namespace {

using building::PlayerData;
using building::TaskAnimAct;
using building::TaskAnimState;
using json11::Json;

class BIPlayerDataTest : public game_test::GameStoreFixture {
protected:
    static PlayerData* data() { return PlayerData::getInstance(); }

    // Flushes first so that a value written straight into the store is there when the player data
    // is built again.
    void flushAndRestart() {
        store().flush();
        restart();
    }
};

TEST_F(BIPlayerDataTest, AFreshInstallStartsEmpty) {
    EXPECT_EQ(data()->getStarNum(), 0);
    EXPECT_EQ(data()->getCurDay(), 1);
    EXPECT_EQ(data()->getDayExpOld(), 0);
    EXPECT_EQ(data()->getDayExpNew(), 0);
    EXPECT_EQ(data()->getPlayerName(), "");
    EXPECT_EQ(data()->getFixItemCnt(), 0);
    EXPECT_EQ(data()->getMapOffset(), engine::Vec2(0, 0));
    EXPECT_TRUE(data()->getCurTasks().empty());

    const building::s_play_task_data task = data()->getTaskData("m1_task_1");
    EXPECT_EQ(task.finish, 0);
    EXPECT_EQ(task.curStage, 0);
    EXPECT_EQ(task.animState, 0);
    const building::s_play_item_data item = data()->getItemData("m1_sofa");
    EXPECT_EQ(item.buildStep, 0);
    EXPECT_EQ(item.referItem, "");
    EXPECT_EQ(item.offsetX, 0.0f);
    EXPECT_EQ(item.lastAnim, "");
}

TEST_F(BIPlayerDataTest, ANegativeStarBalanceReadsZeroButIsStoredAsGiven) {
    // Writes past the setter to show that the limit at zero is applied on reading, whatever way
    // the negative number got into the store.
    store().setIntegerForKey("STORAGE_KEY_STARNUM", -2);
    flushAndRestart();
    EXPECT_EQ(data()->getStarNum(), 0);

    // The per-user record counts only once the services have set it up.
    gtuser2::GTUser::destroyInstance();
    gtuser2::GTUser::getInstance()->setup(0);
    data()->setStarNum(-5);
    // Setter, store and statistics all carry the raw -5; only getStarNum turns it into 0.
    EXPECT_EQ(store().getIntegerForKey("STORAGE_KEY_STARNUM"), -5);
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getCustomInt(4), -5) << "reported as custom value 4";

    data()->setStarNum(7);
    EXPECT_EQ(gtuser2::GTUser::getInstance()->getCustomInt(4), 7);
    // Removes the statistics record set up above so that it does not carry over into other tests.
    gtuser2::GTUser::destroyInstance();
    restart();
    EXPECT_EQ(data()->getStarNum(), 7);
}

TEST_F(BIPlayerDataTest, DayExperienceStopsAt100AndANewDayStartsItAgain) {
    // 70 + 70 would be 140, but the new value stops at 100. The old value stays 0 until
    // updateDayExpOld copies the new one into it.
    data()->addDayExpNew(70);
    data()->addDayExpNew(70);
    EXPECT_EQ(data()->getDayExpNew(), 100);
    EXPECT_EQ(data()->getDayExpOld(), 0);
    data()->updateDayExpOld();
    EXPECT_EQ(data()->getDayExpOld(), 100);
    restart();
    EXPECT_EQ(data()->getDayExpNew(), 100);
    EXPECT_EQ(data()->getDayExpOld(), 100);

    // Moving to the next day raises the day by one and sets both experience values to 0, even
    // though both stood at 100.
    data()->updateCurDay();
    EXPECT_EQ(data()->getCurDay(), 2);
    EXPECT_EQ(data()->getDayExpOld(), 0);
    EXPECT_EQ(data()->getDayExpNew(), 0);
    engine::Director::getInstance()->mainLoop(1.0f / 60);  // the last write goes out at the frame end
    restart();
    EXPECT_EQ(data()->getCurDay(), 2);
    EXPECT_EQ(data()->getDayExpOld(), 0);
    EXPECT_EQ(data()->getDayExpNew(), 0);
}

TEST_F(BIPlayerDataTest, UncachedValuesAreReadFromTheStoreEachTime) {
    data()->setPlayerName("Ada");
    data()->updateFixItemCnt();
    data()->updateFixItemCnt();
    // Both numbers are exact in binary floating point, so the text round trip can be compared for
    // equality.
    data()->setMapOffset(engine::Vec2(-120.5f, 48.0f));
    restart();
    EXPECT_EQ(data()->getPlayerName(), "Ada");
    EXPECT_EQ(data()->getFixItemCnt(), 2);
    EXPECT_EQ(data()->getMapOffset(), engine::Vec2(-120.5f, 48.0f));
    EXPECT_EQ(store().getStringForKey("STORAGE_KEY_MAPOFFSET"), R"({"x": -120.5, "y": 48})");

    // The change is made in the store without a restart, and the next read already sees it. Text
    // that does not parse gives the zero offset.
    store().setStringForKey("STORAGE_KEY_MAPOFFSET", "garbage");
    EXPECT_EQ(data()->getMapOffset(), engine::Vec2(0, 0));
}

TEST_F(BIPlayerDataTest, CurrentTasksDropNamesTheTaskTableDoesNotHold) {
    putResource("map1_taskInfos.json", R"({"m1_task_1": {"star": 2}, "m1_task_2": {"star": 3}})");
    building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);  // forget an earlier parse
    building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_1);

    // The unknown name is saved as given and filtered out on reading only. The order of the
    // remaining names is the saved order, not that of the table.
    data()->saveCurTasks({"m1_task_2", "m1_task_gone", "m1_task_1"});
    EXPECT_EQ(store().getStringForKey("STORAGE_KEY_CURTASKS"), R"(["m1_task_2", "m1_task_gone", "m1_task_1"])");
    EXPECT_EQ(data()->getCurTasks(), (std::vector<std::string>{"m1_task_2", "m1_task_1"}));

    // A stored text that is no JSON list gives an empty result, not an error.
    store().setStringForKey("STORAGE_KEY_CURTASKS", "not a list");
    EXPECT_TRUE(data()->getCurTasks().empty());
}

TEST_F(BIPlayerDataTest, TaskAndItemRecordsSurviveARestart) {
    // The three values are finish, curStage and animState in that order. All differ, so a mix-up
    // of fields would show in the checks after the restart.
    data()->saveTaskData("m1_task_1", {1, 3, 5});
    // Each numeric field gets its own value for the same reason: swapping two fields on save or
    // load makes a check fail.
    building::s_play_item_data item;
    item.lastPlayableNum = 1;
    item.curPlayableNum = 2;
    item.playableFinish = 3;
    item.buildStep = 4;
    item.buildFinish = 5;
    item.styleIdx = 6;
    item.referItem = "m1_table";
    item.offsetX = 12.5f;
    item.offsetY = -3.25f;
    item.moveCnt = 7;
    item.lastAnim = "idle";
    data()->saveItemData("m1_sofa", item);
    restart();

    const building::s_play_task_data task = data()->getTaskData("m1_task_1");
    EXPECT_EQ(task.finish, 1);
    EXPECT_EQ(task.curStage, 3);
    EXPECT_EQ(task.animState, 5);
    EXPECT_EQ(store().getStringForKey("m1_task_1"), R"({"animState": 5, "curStage": 3, "finish": 1})");

    const building::s_play_item_data back = data()->getItemData("m1_sofa");
    EXPECT_EQ(back.lastPlayableNum, 1);
    EXPECT_EQ(back.curPlayableNum, 2);
    EXPECT_EQ(back.playableFinish, 3);
    EXPECT_EQ(back.buildStep, 4);
    EXPECT_EQ(back.buildFinish, 5);
    EXPECT_EQ(back.styleIdx, 6);
    EXPECT_EQ(back.referItem, "m1_table");
    EXPECT_EQ(back.offsetX, 12.5f);
    EXPECT_EQ(back.offsetY, -3.25f);
    EXPECT_EQ(back.moveCnt, 7);
    EXPECT_EQ(back.lastAnim, "idle");

    std::string error;
    const Json stored = Json::parse(store().getStringForKey("m1_sofa"), error);
    // Eleven entries match the eleven fields set above, so a field added to or dropped from the
    // stored record shows up here.
    EXPECT_EQ(stored.object_items().size(), 11u);
}

TEST_F(BIPlayerDataTest, TaskRowStatesFollowTheStageEnd) {
    struct Case {
        int state, act, expected;
    };
    // Only states 1 and 5 combined with acts 2 to 4 give a result, and it equals state + act - 1:
    // state 5 with act 3 gives 7. The second row holds pairs outside that set, which give 0.
    const Case cases[] = {
        {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {5, 2, 6}, {5, 3, 7}, {5, 4, 8},
        {2, 3, 0}, {0, 3, 0}, {99, 4, 0}, {1, 9, 0}, {5, 1, 0}, {1, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerData::getTaskAnimState(TaskAnimState(c.state), TaskAnimAct(c.act)), c.expected)
            << "state " << c.state << " act " << c.act;
    }
}

}  // namespace
