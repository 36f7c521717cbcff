/*
 * Opens the task board over prepared player data and checks its day panel, the timing of its rows
 * and its closing. Tests enter the map first, then write current tasks, task records or day
 * experience into PlayerData, and open the board last, because the board works from that data as
 * it opens. Time is then stepped by hand so that each stage of the animations can be observed.
 */
#include "Building-Class/Task/BILyTask.h"

#include <gtest/gtest.h>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Task/BICtlTaskTrigger.h"
#include "Classes/Building-Class/Task/TaskBoardFixture.h"
#include "engine/scene/Label.h"

namespace game_test {
namespace {

using building::IG_Task;
using building::LyTask;
using building::PlayerData;
using Names = std::vector<std::string>;

class BILyTaskTest : public TaskBoardFixture {
protected:
    // Tasks of one stage each, all in the table, none current yet.
    void enterWithTasks(const Names& names) {
        // The trigger waits for m1_task_never, a task that is not among the names used here, so
        // entering the map does not start these tasks. A test that wants rows has to save the
        // current list itself.
        std::vector<std::pair<std::string, std::string>> objects;
        for (const std::string& name : names)
            objects.push_back({name, tasks::task(tasks::trigger(0, {"m1_task_never"}), {{"p", tasks::plot("EMPTY", "30")}},
                                                 {{"s", R"([["p"]])"}})});
        enterWith(objects);
    }
    // The order matters because addDayExpNew accumulates and updateDayExpOld takes over the value
    // reached so far. For 20 and 50 the new value becomes 20, the old one is set to 20, and adding
    // 30 brings the new one to 50. The player's day must start at zero experience.
    static void setDay(int32_t old, int32_t now) {
        PlayerData* player = PlayerData::getInstance();
        player->addDayExpNew(old);
        player->updateDayExpOld();
        player->addDayExpNew(now - old);
    }
    std::string processText(LyTask* board) const { return board->getLabel("lb_process")->getString(); }
};

TEST_F(BILyTaskTest, AnEmptyListShowsTheDayPanelAndNoRows) {
    enterWithTasks({});
    // The tip is set beforehand so that its clearing can be seen. The read at the end defaults to
    // true, so it passes only if false was really stored.
    store().setBoolForKey(building::CtlTaskTrigger::kTaskTipKey, true);
    LyTask* board = openBoard();
    EXPECT_TRUE(board->getActiveRows().empty());
    EXPECT_TRUE(board->getByName("nd_day")->isVisible());
    EXPECT_TRUE(board->getByName("nd_day_unfinished")->isVisible());
    EXPECT_FALSE(board->getByName("nd_day_finished")->isVisible());
    EXPECT_EQ(board->getLabel("lb_day")->getString(), " 1");
    EXPECT_TRUE(PlayerData::getInstance()->getCurTasks().empty());
    EXPECT_FALSE(store().getBoolForKey(building::CtlTaskTrigger::kTaskTipKey, true)) << "opening clears the tip";
}

TEST_F(BILyTaskTest, TheDayNumberCountsOnlyWhenTheExperienceChanged) {
    enterWithTasks({});
    const struct { int32_t old, now; const char* shownAfter; } cases[] = {{30, 30, "30"}, {0, 0, "0"}, {20, 50, "50"}};
    for (const auto& c : cases) {
        // A new day is begun for each case, since setDay adds to whatever experience is already
        // there.
        PlayerData::getInstance()->updateCurDay();
        setDay(c.old, c.now);
        LyTask* board = openBoard();
        // The board opens on the old value and counts up afterwards: the third case shows 20 at
        // first and 50 after 1.5 seconds. The old value is brought up to the new one too, so the
        // same gain is not counted again next time.
        EXPECT_EQ(processText(board), std::to_string(c.old));
        seconds(1.5f);
        EXPECT_EQ(processText(board), c.shownAfter) << c.old << " -> " << c.now;
        EXPECT_EQ(PlayerData::getInstance()->getDayExpOld(), c.now);
        board->removeFromParent();
    }
}

TEST_F(BILyTaskTest, AFullDayOrTheLastDayTaskShowsTheCompleteDay) {
    enterWithTasks({});
    // 100 is enough for a complete day, even with no change to count.
    setDay(100, 100);
    LyTask* full = openBoard();
    EXPECT_TRUE(full->getByName("nd_day_finished")->isVisible());
    EXPECT_FALSE(full->getByName("nd_day_unfinished")->isVisible());
    full->removeFromParent();

    // The next day takes the full experience away, so this second board shows the complete day
    // because of the finished m1_task_d8 alone.
    PlayerData::getInstance()->updateCurDay();
    PlayerData::getInstance()->saveTaskData("m1_task_d8", {1, 1, 99});
    EXPECT_TRUE(openBoard()->getByName("nd_day_finished")->isVisible());
}

TEST_F(BILyTaskTest, CompletionsPlayFirstThenRowsMoveUpAndNewTasksComeInTurn) {
    enterWithTasks({"m1_task_a", "m1_task_b", "m1_task_c", "m1_task_d", "m1_task_e", "m1_task_f"});
    PlayerData* player = PlayerData::getInstance();
    // Tasks a and b are completed, c was shown before, and d, e and f have no saved record, so
    // they enter as new rows.
    player->saveCurTasks({"m1_task_a", "m1_task_b", "m1_task_c", "m1_task_d", "m1_task_e", "m1_task_f"});
    player->saveTaskData("m1_task_a", {1, 1, 4});  // completed: wancheng 0.5 + normal_finish 0.6
    player->saveTaskData("m1_task_b", {1, 1, 4});
    player->saveTaskData("m1_task_c", {0, 0, 1});  // shown before, moves from place 2 to 0
    LyTask* board = openBoard();
    EXPECT_EQ(player->getCurTasks(), (Names{"m1_task_c", "m1_task_d", "m1_task_e", "m1_task_f"}))
        << "the completed tasks leave the list";
    ASSERT_EQ(board->getActiveRows().size(), 4u);
    IG_Task* kept = board->getActiveRows()[0].get();
    // The list index is the row's destination while its position is still the old place: c is
    // already at index 0 but stands at place 2 until the completions have played.
    EXPECT_EQ(kept->getPosition(), board->getPositionByIdx(2));
    IG_Task* firstNew = board->getActiveRows()[1].get();
    IG_Task* lastNew = board->getActiveRows()[3].get();
    EXPECT_FALSE(firstNew->isVisible());
    // The checks bracket the due time. The first new row is due 1/6 + 1.1 - 1/12, about 1.18 s,
    // after the 0.3 s entrance, so at about 1.48 s. The clock stands at 1.35 s here, at 1.6 s
    // after the next step and at 1.8 s when the last new row is visible.
    seconds(0.3f + 1.05f);  // "in", then the longest completion
    EXPECT_EQ(kept->getPosition(), board->getPositionByIdx(2)) << "waits for the completions";
    seconds(0.25f);
    EXPECT_EQ(kept->getPosition(), board->getPositionByIdx(0));
    EXPECT_TRUE(firstNew->isVisible()) << "due at 1/6 + 1.1 - 1/12 s after the entrance";
    EXPECT_FALSE(lastNew->isVisible());
    seconds(0.2f);
    EXPECT_TRUE(lastNew->isVisible());
    EXPECT_EQ(lastNew->getPosition(), board->getPositionByIdx(3));
    EXPECT_EQ(player->getTaskData("m1_task_d").animState, 1) << "a new row played \"new\"";

    board->removeFromParent();
    LyTask* again = openBoard();
    EXPECT_EQ(again->getActiveRows().size(), 4u) << "the completed ones are not shown again";
}

TEST_F(BILyTaskTest, RowsSitOnRowPlacesAndTheCoverTakesTouchesWhileClosing) {
    enterWithTasks({});
    LyTask* board = openBoard();
    // Places run downwards 135 apart: place 3 is at 480 - 3 * 135 = 75.
    EXPECT_EQ(board->getPositionByIdx(0), engine::Vec2(300, 480));
    EXPECT_EQ(board->getPositionByIdx(3), engine::Vec2(300, 75));
    board->setTouchEnable(true);
    // The cover lies behind the board while touches are enabled and jumps to 999 on closing, so it
    // catches presses during the closing animation.
    EXPECT_EQ(board->getByName("bgButton")->getLocalZOrder(), -1);
    board->closeLayer();
    EXPECT_EQ(board->getByName("bgButton")->getLocalZOrder(), 999);
    seconds(0.35f);
    EXPECT_FALSE(boardOpen());
}

}  // namespace
}  // namespace game_test
