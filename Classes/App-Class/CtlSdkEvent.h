#pragma once
// The process-wide collector of the game's analytics. The board, the pieces, the effects and the
// level screens report what happens in a level through small counting and time-stamping calls;
// at level start and level end the counts become the custom events "LevelStart", "LevelEnd",
// "LevelEvaluate1" and "LevelEvaluate2", handed to the analytics sender. The house-task half
// numbers the tasks, follows the task being played and the style choices made for it, and sends
// "TaskStart", "TaskEnd" and "TaskBoard".
//
// Times are wall-clock seconds. "SdkLvEnterNum_<level id>" in the settings store counts the
// entries of each level on this device. Engine thread only.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Match3-Class/Common/M3Define.h"

namespace building {

// How the next level is entered.
enum LvEntry : int32_t {
    LV_ENTRY_SHORT_OF_STARS = 0,  // from the not-enough-stars popup of a task
    LV_ENTRY_MAP_PLAY = 1,        // the map's play button
    LV_ENTRY_STORY = 2,           // a story step
};

// How a level ended.
enum LvEndType : int32_t {
    LV_END_TYPE_WON = 1,
    LV_END_TYPE_LOST = 2,
    LV_END_TYPE_SETTINGS_RETRY = 3,
    LV_END_TYPE_SETTINGS_QUIT = 4,
};

// How a visit of the task board ended, as the TaskBoard report gives it.
enum BoardEndType : int32_t {
    BOARD_END_TYPE_BOARD_CLOSE = 0,  // the board was closed
    BOARD_END_TYPE_TASK_OK = 1,      // a task was confirmed on its row
    BOARD_END_TYPE_PLAY = 2,         // the offered level was started
    BOARD_END_TYPE_CLOSE = 3,        // its popup was closed
};

// How a style choice ended, as the house side's style pickers set it (-1: none set).
enum TaskEndType : int32_t {
    TASK_END_TYPE_NONE = -1,
    TASK_END_TYPE_0 = 0,
    TASK_END_TYPE_1 = 1,
    TASK_END_TYPE_2 = 2,
    TASK_END_TYPE_3 = 3,
};

struct s_task_info;

class CtlSdkEvent {
public:
    static constexpr const char* kEnterNumKey = "SdkLvEnterNum_";

    static CtlSdkEvent* getInstance();
    // Every field back to its initial value, as a new process has it.
    void reset() { *this = CtlSdkEvent(); }

    // The level scene entered: counters cleared, start stamped, the entry counted, "LevelStart".
    void lyGameOnEnter();
    // Level start: the level's counters back to zero. The average connection and the gift and
    // initial codes stay (they are recorded while the board is built, before this runs).
    void clearLevelData();

    int32_t getLvEntry() const { return lvEntry_; }
    void setLvEntry(int32_t entry) { lvEntry_ = entry; }
    int32_t getLvEndType() const { return lvEndType_; }
    void setLvEndType(int32_t type) { lvEndType_ = type; }

    // A continue bought with a rewarded video.
    void resurgeByVideo();
    void gamePause();
    void gameResume();
    void lyContinueTimeSt();
    void lyContinueTimeEt();
    void lyGameFinishAdTimeSt();
    void lyGameFinishAdTimeEt();

    // One goal of the level: its code joins the goal codes, its count the goal total.
    void addWinTypeAndGoalNum(int32_t kind, int32_t count);
    void addTotalBeatItemNum() { ++totalBeatItemNum_; }
    void addPropObjs() { ++propObjs_; }
    // The board-shape statistic of the level's 90 tile words (10 rows of 9, row-major): the
    // average over the on cells of the straight windows of three on cells through each.
    void setAvgConNum(const int32_t* tileWords);
    void addInvalidSteps() { ++invalidSteps_; }
    void addComboPropNum() { ++comboPropNum_; }
    int32_t getComboPropNum() const { return comboPropNum_; }
    // A special made: cascades and the player's own moves are counted apart.
    void addCreatSpeCandyNum(int32_t kind);
    // A special set off; kinds 2 to 6 outside automatic merging count as the player's.
    void addUseSepCandyNum(int32_t kind);
    void addGiftSpeCandy(BOOST_TYPE type);
    void addInitSpeCandy(int32_t kind);
    // Every frame with a stable board; only the first after a swap is stamped.
    void updateMapStableTime();
    // A swap gesture starts: the seconds since the board settled, two digits (00 while moving).
    void addExchangeDuration();

    // Seconds of the level, less the end-of-level ad, the continue offer and the last pause.
    int32_t getLvTime() const;
    int32_t getLevelEnterNum() const;
    void levelAddEnterNum();

    void eventLevelStart();
    void eventLevelEnd();
    void eventLevelEvaluate1();
    void eventLevelEvaluate2();
    // The TaskBoard report with how the visit ended.
    void eventTaskBoard(BoardEndType endType);

    // --- House tasks ----------------------------------------------------------------------------
    // Numbers the tasks for analytics: three fixed ids, then the chain of first predecessors
    // from "m1_task_1", from 4 on. Tasks off the chain have no id.
    void eventTaskParamInit(const std::map<std::string, const s_task_info*>& tasks);
    // The task's analytics id, -99 when it has none.
    int32_t getTaskId(const std::string& taskName) const;
    // A stage starts: the task becomes the current one, "TaskStart".
    void eventTaskStart(const std::string& taskName);
    // A stage or a style choice ends: "TaskEnd" of the current task, whose choice figures are
    // then cleared.
    void eventTaskEnd();
    void taskBoardOnEnter() { taskChooseNum_ = 0; }
    void lyItemStyleOnEnter();
    void addTaskChooseTime() { ++taskChooseNum_; }
    void setTaskEndType(TaskEndType type) { taskEndType_ = type; }
    void lyItemStyleClose();
    // The current task's start count ("<task name>startNum", default 1) goes up by one.
    void updateTaskStartNum();
    int32_t getTaskStartNum(const std::string& taskName) const;
    const std::string& getCurTaskName() const { return curTaskName_; }
    const std::map<std::string, int32_t>& getTaskIds() const { return taskIds_; }

    // --- Read by tests -----------------------------------------------------------------------
    // Every field back to its initial value except the level entry and the sent record.
    void resetLevelCounters();
    int32_t getResurgeByVideo() const { return resurgeNum_; }
    int64_t getAdTimeSt() const { return adTimeSt_; }
    int64_t getAdTimeEt() const { return adTimeEt_; }
    int64_t getContinueTimeSt() const { return continueTimeSt_; }
    int64_t getContinueTimeEt() const { return continueTimeEt_; }
    // The goals of the level as (kind, count), in the order reported.
    const std::vector<std::pair<int32_t, int32_t>>& getWinTypes() const { return winTypes_; }
    // The events sent so far, by name, oldest first.
    const std::vector<std::string>& getSentEvents() const { return sent_; }
    void clearSentEvents() {
        sent_.clear();
        taskBoardEndTypes_.clear();
        taskEndTypes_.clear();
    }
    const std::vector<BoardEndType>& getTaskBoardEndTypes() const { return taskBoardEndTypes_; }
    int32_t getTaskEndType() const { return taskEndType_; }
    // The end types the task-end events reported, oldest first.
    const std::vector<int32_t>& getSentTaskEndTypes() const { return taskEndTypes_; }
    int32_t getTaskChooseNum() const { return taskChooseNum_; }
    const std::string& getTaskChooseDuration() const { return taskChooseDuration_; }
    int32_t getTotalBeatItemNum() const { return totalBeatItemNum_; }
    int32_t getPropObjs() const { return propObjs_; }
    int32_t getPlayerUseSpeNum() const { return playerUseSpeNum_; }
    const std::string& getUseSpeRecord() const { return usedCodes_; }
    const std::string& getCreateSpeRecord() const { return madeCodes_; }
    const std::string& getGiftCodes() const { return giftCodes_; }
    const std::string& getInitCodes() const { return initCodes_; }
    const std::string& getGoalCodes() const { return goalCodes_; }
    const std::string& getSwapDurations() const { return swapDurations_; }
    float getAvgConNum() const { return avgConNum_; }
    int32_t getAutoCreateSpeNum() const { return autoCreateSpeNum_; }
    int32_t getPlayerCreateSpeNum() const { return playerCreateSpeNum_; }

private:
    CtlSdkEvent() = default;

    int32_t lvEntry_ = LV_ENTRY_SHORT_OF_STARS;
    int32_t lvEndType_ = LV_END_TYPE_WON;
    int32_t endNum_ = 0;
    int32_t resurgeNum_ = 0;
    int32_t giveUpResurge_ = 1;
    int32_t timing_ = 1;
    int64_t levelStartTime_ = 0;
    int64_t pauseTime_ = 0;
    int64_t resumeTime_ = 0;
    int64_t adTimeSt_ = 0;
    int64_t adTimeEt_ = 0;
    int64_t continueTimeSt_ = 0;
    int64_t continueTimeEt_ = 0;
    std::string goalCodes_;
    int32_t goalTotal_ = 0;
    int32_t totalBeatItemNum_ = 0;
    int32_t propObjs_ = 0;
    float avgConNum_ = 0;
    int32_t initialSteps_ = 0;
    int32_t invalidSteps_ = 0;
    int32_t playerCreateSpeNum_ = 0;
    int32_t autoCreateSpeNum_ = 0;
    std::string madeCodes_;
    std::string usedCodes_;
    std::string giftCodes_;
    std::string initCodes_;
    int32_t playerUseSpeNum_ = 0;
    int32_t comboPropNum_ = 0;
    std::string swapDurations_;
    int64_t stableTime_ = 0;
    bool stableFlag_ = true;
    bool paused_ = false;
    bool resumed_ = false;

    std::map<std::string, int32_t> taskIds_;
    std::string curTaskName_;
    int32_t taskChooseNum_ = 0;
    int32_t taskEndType_ = TASK_END_TYPE_NONE;
    std::string taskChooseDuration_;
    std::vector<int32_t> taskEndTypes_;
    int64_t styleOpenTime_ = 0;

    std::vector<std::pair<int32_t, int32_t>> winTypes_;
    std::vector<std::string> sent_;
    std::vector<BoardEndType> taskBoardEndTypes_;
};

}  // namespace building
