/*
 * Presses the button of a task row on the task board and checks what follows: a started task,
 * flying stars, a closing board or a request for a download. A test enters a map with one task,
 * opens the board, adds a row of its own and clicks. The outcome is read from the runner, the
 * children of the map, the recorded layout plays and the board events. Later tests save progress
 * first and let the row play the animation that belongs to it.
 */
#include "Building-Class/Task/BIIG_Task.h"

#include <gtest/gtest.h>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Classes/Building-Class/Task/TaskBoardFixture.h"
#include "engine/scene/Label.h"

namespace game_test {
namespace {

using building::IG_Task;
using building::PlayerData;

class BIIG_TaskTest : public TaskBoardFixture {
protected:
    void SetUp() override {
        TaskBoardFixture::SetUp();
        // The download controller and the sent events outlive a single test, so each test starts
        // with a new controller and an empty event list.
        building::CtlMapDownload::destroyInstance();
        building::CtlSdkEvent::getInstance()->clearSentEvents();
    }
    void TearDown() override {
        building::CtlMapDownload::destroyInstance();
        TaskBoardFixture::TearDown();
    }
    // A task of the cost with `stages` stages of a long pause, on the map.
    void enterWithTask(int star, int stages = 1) {
        std::vector<std::pair<std::string, std::string>> plays;
        for (int i = 0; i < stages; ++i) plays.push_back({"s" + std::to_string(i), R"([["p"]])"});
        enterWith({{"m1_task_a", tasks::task("\"star\": " + std::to_string(star), {{"p", tasks::plot("EMPTY", "30")}}, plays)}});
    }
    // A row of the task on a board of its own (the board's list is left empty).
    IG_Task* row(building::LyTask* board) {
        IG_Task* made = IG_Task::Layer();
        made->setTaskName("m1_task_a");
        made->setLyTask(board);
        board->addChild(made);
        return made;
    }
    static building::QCoreBtn* okOf(IG_Task* row) { return row->getCoreBtn("btnOk"); }
    // Counts the stars that are children of the map, whether visible or not. A star that has
    // landed but stays hidden is still included.
    size_t flyingStars() const {
        size_t n = 0;
        for (engine::Node* child : map_->getChildren())
            if (auto* layer = dynamic_cast<building::QCoreLayer*>(child)) n += layer->getLayoutName() == IG_Task::kStarFlyLayout;
        return n;
    }
    static std::vector<building::BoardEndType> boardReports() {
        return building::CtlSdkEvent::getInstance()->getTaskBoardEndTypes();
    }
    // Reads the text on screen, which can run ahead of the saved balance while stars fly.
    std::string counter() const { return map_->getTopStar()->getLabel("starNum")->getString(); }
};

// With a cost of 0 there is no star to wait for, so the task already runs when the click returns.
TEST_F(BIIG_TaskTest, AFreeTaskStartsAtOnceWithoutAFlight) {
    enterWithTask(0);
    IG_Task* task = row(openBoard());
    click(okOf(task));
    EXPECT_TRUE(runner()->isTaskRunning());
    EXPECT_EQ(flyingStars(), 0u);
    EXPECT_EQ(boardReports(), std::vector<building::BoardEndType>{building::BOARD_END_TYPE_TASK_OK});
}

// The three stars land one after another, by frames 48, 58 and 68. The last one does not start the
// task by itself: the button first plays its animation, and 0.42 seconds later the task runs and
// the hidden star is gone.
TEST_F(BIIG_TaskTest, StarsFlyTenFramesApartAndTheLastStartsTheTask) {
    enterWithTask(3);
    PlayerData::getInstance()->setStarNum(3);
    building::LyTask* board = openBoard();
    IG_Task* task = row(board);
    click(okOf(task));
    EXPECT_EQ(counter(), "0") << "the counter shows the balance less the cost at once";
    EXPECT_EQ(flyingStars(), 3u);
    EXPECT_EQ(PlayerData::getInstance()->getStarNum(), 3) << "the runner spends them at the stage end";
    frames(48);
    EXPECT_EQ(flyingStars(), 2u) << "the first landed";
    frames(10);
    EXPECT_EQ(flyingStars(), 1u);
    frames(10);
    EXPECT_EQ(flyingStars(), 1u) << "the last stays hidden while the button builds";
    EXPECT_EQ(layoutPlays().back(), "IG_TaskBtn.ccbi:jianzao");
    EXPECT_EQ(okOf(task)->getLabel("starNum")->getString(), "3");
    EXPECT_FALSE(runner()->isTaskRunning());
    seconds(0.42f);
    EXPECT_TRUE(runner()->isTaskRunning());
    EXPECT_EQ(flyingStars(), 0u);
}

// The balance of 1 against a cost of 2 is the nearest miss.
TEST_F(BIIG_TaskTest, OneStarShortOffersTheLevelsInstead) {
    enterWithTask(2);
    PlayerData::getInstance()->setStarNum(1);
    // A value other than 0, so that the 0 read after the click shows the press has changed it.
    building::CtlSdkEvent::getInstance()->setLvEntry(1);
    click(okOf(row(openBoard())));
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_TRUE(boardReports().empty());
    EXPECT_EQ(building::CtlSdkEvent::getInstance()->getLvEntry(), 0);
    // The board closes with an animation, so it is checked a moment after the press.
    seconds(0.35f);
    EXPECT_FALSE(boardOpen()) << "the board closed";
}

// The task is free, so a lack of stars cannot be why its button does nothing. The close press uses
// up the board, and neither the task nor the second close adds a report.
TEST_F(BIIG_TaskTest, OnlyTheFirstPressOfABoardActs) {
    enterWithTask(0);
    building::LyTask* board = openBoard();
    IG_Task* task = row(board);
    click(board->getCoreBtn("btnClose"));
    click(okOf(task));
    click(board->getCoreBtn("btnClose"));
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_EQ(boardReports(), std::vector<building::BoardEndType>{building::BOARD_END_TYPE_BOARD_CLOSE});
}

// A single stage shows no marks, two stages show two, and four stages still show three, the most a
// row has.
TEST_F(BIIG_TaskTest, StageMarksFollowTheNumberOfStages) {
    const struct { int stages; bool one, two, three; } cases[] = {{1, false, false, false}, {2, true, true, false}, {4, true, true, true}};
    for (const auto& c : cases) {
        // Clears the parser between the cases, so that each one reads its own number of stages.
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        enterWithTask(1, c.stages);
        IG_Task* task = row(openBoard());
        EXPECT_EQ(task->getByName("stage1")->isVisible(), c.one) << c.stages;
        EXPECT_EQ(task->getByName("stage2")->isVisible(), c.two) << c.stages;
        EXPECT_EQ(task->getByName("stage3")->isVisible(), c.three) << c.stages;
    }
}

// Saved are two finished stages and an animation still to play. The row therefore first shows the
// state before the last stage end, 2 - 1 = 1 mark done, and playTaskAnim flips the second.
TEST_F(BIIG_TaskTest, AStageEndFlipsItsMarkLater) {
    enterWithTask(1, 3);
    PlayerData::getInstance()->saveTaskData("m1_task_a", {0, 2, 3});
    // Drops the plays from entering the map, so the list below starts at the opening of the board.
    engine::AnimationManager::clearPlayRecords();
    IG_Task* task = row(openBoard());
    const std::vector<std::string> plays = layoutPlays();
    ASSERT_GE(plays.size(), 3u);
    std::vector<std::string> marks;
    for (const std::string& play : plays)
        if (play.rfind("IG_TaskStage.ccbi:", 0) == 0) marks.push_back(play);
    // The iterator end() - 3 is valid only with three or more entries.
    ASSERT_GE(marks.size(), 3u);
    // Opening the board can play marks of its own. The test's row is made last, so its three marks
    // are the last three.
    marks.erase(marks.begin(), marks.end() - 3);
    EXPECT_EQ(marks, (std::vector<std::string>{"IG_TaskStage.ccbi:ok", "IG_TaskStage.ccbi:no", "IG_TaskStage.ccbi:no"}))
        << "one stage done";
    EXPECT_NEAR(task->playTaskAnim(), 0.3f, 1e-4);
    EXPECT_EQ(layoutPlays().back(), "IG_TaskStage.ccbi:no_ok");
    EXPECT_EQ(PlayerData::getInstance()->getTaskData("m1_task_a").animState, 1);
}

// The end has two parts: the button's animation, then the row's own from about half a second on.
// The state is saved as gone when the animation starts, before the row has left the board.
TEST_F(BIIG_TaskTest, ACompletedTaskPlaysItsEndAndLeavesTheBoard) {
    enterWithTask(1000);
    PlayerData::getInstance()->saveTaskData("m1_task_a", {1, 1, 4});
    // Leaving the board drops the board's reference. Without this one the row could be destroyed
    // before getParent is read at the end.
    engine::RefPtr<IG_Task> task(row(openBoard()));
    EXPECT_FALSE(okOf(task.get())->isTouchEnable());
    EXPECT_FLOAT_EQ(okOf(task.get())->getLabel("star")->getBMFontSize(), 15);
    EXPECT_NEAR(task->playTaskAnim(), 1.1f, 1e-4);
    EXPECT_EQ(layoutPlays().back(), "IG_TaskBtn.ccbi:wancheng");
    EXPECT_EQ(PlayerData::getInstance()->getTaskData("m1_task_a").animState, IG_Task::kGoneState);
    seconds(0.52f);
    EXPECT_EQ(layoutPlays().back(), "IG_Task.ccbi:normal_finish");
    EXPECT_NE(task->getParent(), nullptr);
    // Together 1.17 seconds, just past the 1.1 that playTaskAnim returned.
    seconds(0.65f);
    EXPECT_EQ(task->getParent(), nullptr);
}

// The task belongs to room_x, which is marked as not in the app package. The cost is 0, so the
// pack alone can hold the task back, and the press leaves no board report.
TEST_F(BIIG_TaskTest, APackThatMustDownloadSendsThePlayerToTheDownloads) {
    // The pack data is put in place before the map is entered.
    putMap("{}", itemInfos({}), R"({"room_x": {"md5": "x1", "zipUrl": "room_x.zip"}})",
           R"({"room_x": {"tasks": ["m1_task_a"], "tipTask": "m1_task_a", "inApk": 0}})");
    enterWithTask(0);
    int downloads = 0;
    auto* listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        building::EVENT_CREATE_LAYER_DOWNLOAD, [&](engine::EventCustom*) { ++downloads; });
    click(okOf(row(openBoard())));
    // The listener refers to the local counter, so it must be removed before the test returns.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    EXPECT_EQ(downloads, 1);
    EXPECT_FALSE(runner()->isTaskRunning());
    EXPECT_TRUE(boardReports().empty());
}

}  // namespace
}  // namespace game_test
