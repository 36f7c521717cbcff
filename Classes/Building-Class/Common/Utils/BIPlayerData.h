#pragma once
// The house player's lasting state in the settings store: star balance, story day and day
// experience (cached), and the player name, repaired-item count, map offset, current tasks and
// per-task and per-item records (read and written on each call). Every change is written through
// with a flush of the store. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace building {

// The look of a task's row on the task board: 1 normal, 5 failed, 99 gone; the others are
// transitions the row plays once.
enum TaskAnimState : int32_t {};

// How a stage of a task ended.
enum TaskAnimAct : int32_t {
    TASK_ANIM_ACT_PENDING = 2,   // a variant choice is pending; the stage did not advance
    TASK_ANIM_ACT_STAGE = 3,     // the stage ended and more remain
    TASK_ANIM_ACT_FINISHED = 4,  // the last stage ended
};

// Saved progress of one task, stored under the task's name.
struct s_play_task_data {
    int32_t finish = 0;
    int32_t curStage = 0;
    int32_t animState = 0;
};

// Saved state of one map item, stored under the item's name.
struct s_play_item_data {
    int32_t lastPlayableNum = 0;
    int32_t curPlayableNum = 0;
    int32_t playableFinish = 0;
    int32_t buildStep = 0;
    int32_t buildFinish = 0;
    int32_t styleIdx = 0;
    std::string referItem;
    float offsetX = 0;
    float offsetY = 0;
    int32_t moveCnt = 0;
    std::string lastAnim;
};

class PlayerData {
public:
    static constexpr int32_t kMaxDayExp = 100;

    static PlayerData* getInstance();
    // Tests: drops the instance, so that the next getInstance reads the store again as a restart
    // would.
    static void destroyInstance();

    // The balance, 0 while the stored one is negative.
    int32_t getStarNum() const;
    // Stores the balance unchanged (negative too) and reports it to the user statistics.
    void setStarNum(int32_t n);

    int32_t getCurDay() const { return curDay_; }
    // Next story day; both day experiences start again at 0.
    void updateCurDay();
    int32_t getDayExpOld() const { return dayExpOld_; }
    // The shown day experience catches up with the current one.
    void updateDayExpOld();
    int32_t getDayExpNew() const { return dayExpNew_; }
    // Adds day experience, at most kMaxDayExp.
    void addDayExpNew(int32_t n);

    std::string getPlayerName() const;
    void setPlayerName(const std::string& name);

    int32_t getFixItemCnt() const;
    void updateFixItemCnt();

    // (0, 0) when nothing is stored.
    engine::Vec2 getMapOffset() const;
    void setMapOffset(const engine::Vec2& offset);

    // The stored current tasks, in order, without names the task table does not hold.
    std::vector<std::string> getCurTasks() const;
    // The stored current tasks as they are, names the task table does not (yet) hold included.
    std::vector<std::string> getStoredCurTasks() const;
    void saveCurTasks(const std::vector<std::string>& tasks);

    // All zero (and empty) when nothing is stored under the name.
    s_play_task_data getTaskData(const std::string& taskName) const;
    void saveTaskData(const std::string& taskName, const s_play_task_data& data);
    s_play_item_data getItemData(const std::string& itemName) const;
    void saveItemData(const std::string& itemName, const s_play_item_data& data);

    // The row state after a stage ends with `act`: from state 1 the act itself, from state 5 the
    // act + 4; 0 from any other state or for any other act.
    static TaskAnimState getTaskAnimState(TaskAnimState state, TaskAnimAct act);

private:
    PlayerData();

    int32_t starNum_;
    int32_t curDay_;
    int32_t dayExpOld_;
    int32_t dayExpNew_;
};

}  // namespace building
