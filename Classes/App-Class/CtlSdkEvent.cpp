/*
 * Gathers level and house-task figures in one process-wide object and turns them into named events
 * with parameter lists. In a level, entering clears the counters and stamps the start, play adds
 * counts and code strings, and the end events read them without clearing most of them, so they
 * have to be sent before the next level is entered. A house task runs from its start event, which
 * makes it the current task, to its end event, which reports and then forgets it. Each event also
 * leaves its name in a record of what was sent.
 */
#include "App-Class/CtlSdkEvent.h"

#include <cstdio>

#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlCandyMerge.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

namespace building {
namespace {

using Params = zelAnalytics::ZelGoogleAnalytics::Params;

constexpr const char* kLogTag = "building";
constexpr const char* kFirstChainTask = "m1_task_1";
constexpr const char* kStartNumSuffix = "startNum";
constexpr int32_t kNoTaskId = -99;

constexpr int kRows = 10;
constexpr int kColumns = 9;
// Room for four two-digit goal codes.
constexpr size_t kMinGoalCodeLength = 8;
// The largest value that fits the two digits a swap gets in the durations string.
constexpr int64_t kMaxSwapDuration = 99;

int64_t now() { return engine::Clock::wallSeconds(); }

// The two-digit code of a goal kind; "" for a kind without one.
const char* goalCode(int32_t kind) {
    // Six kinds share one code, so the code string alone does not tell kind 0 from kind 5; the
    // kind itself is kept in winTypes_.
    if (kind >= 0 && kind <= 5) return "01";
    switch (kind) {
        case 7: return "02";
        case 24: return "03";
        case 8: return "04";
        case 32: return "05";
        case 21: return "06";
        case 18: return "07";
        case 14: return "08";
        case 23: return "09";
        case 6: return "10";
        case 27: return "11";
        case 31: return "12";
        case 99: return "13";
        case 26: return "14";
        default: return "";
    }
}

// The one-digit code of a special kind; "" for other kinds.
const char* specialCode(int32_t kind) {
    switch (kind) {
        case 5: return "0";
        case 2: return "1";
        case 3: return "2";
        case 4: return "3";
        case 6: return "4";
        default: return "";
    }
}

// An unlisted type gives "", so adding it to the gift codes changes nothing.
const char* boostCode(int32_t type) {
    switch (type) {
        case 1: return "1";
        case 2: return "2";
        case 3: return "3";
        case 4: return "0";
        default: return "";
    }
}

// Whole seconds between two stamps, 0 unless the end is later.
int64_t span(int64_t start, int64_t end) { return end > start ? end - start : 0; }

// Bit 0 of a word says whether the cell is on, and a cell outside the board counts as off, so
// callers may probe past the edges. The column check matters even inside the array: row 2, column
// 9 would be index 27, which is row 3, column 0.
bool isOn(const int32_t* words, int row, int column) {
    return row >= 0 && row < kRows && column >= 0 && column < kColumns && (words[row * kColumns + column] & 1) != 0;
}

void send(const char* name, const Params& params) {
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onZelANACustomEvent(name, params);
}

}  // namespace

CtlSdkEvent* CtlSdkEvent::getInstance() {
    static CtlSdkEvent instance;
    return &instance;
}

// The kept values are taken out before the assignment overwrites the whole object, and put back
// after it. The task numbering is not among them: getTaskId answers -99 until eventTaskParamInit
// runs again.
void CtlSdkEvent::resetLevelCounters() {
    const int32_t entry = lvEntry_;
    std::vector<std::string> sent = std::move(sent_);
    std::vector<BoardEndType> boards = std::move(taskBoardEndTypes_);
    *this = CtlSdkEvent();
    lvEntry_ = entry;
    sent_ = std::move(sent);
    taskBoardEndTypes_ = std::move(boards);
}

// The order counts. Clearing comes first because it zeroes the start stamp, the end number and the
// step limit set below, and also drops goals reported earlier. The entry is counted before the
// event is sent, so a first visit reports level_num 1.
void CtlSdkEvent::lyGameOnEnter() {
    clearLevelData();
    levelStartTime_ = now();
    endNum_ = 1;
    levelAddEnterNum();
    initialSteps_ = CtlMoveLimit::getInstance()->getMoveLimit();
    eventLevelStart();
}

void CtlSdkEvent::clearLevelData() {
    levelStartTime_ = 0;
    stableFlag_ = true;
    // A level that ends without setLvEndType being called is reported as won.
    lvEndType_ = LV_END_TYPE_WON;
    pauseTime_ = resumeTime_ = 0;
    adTimeSt_ = adTimeEt_ = 0;
    continueTimeSt_ = continueTimeEt_ = 0;
    stableTime_ = 0;
    endNum_ = 0;
    resurgeNum_ = 0;
    goalCodes_.clear();
    winTypes_.clear();
    goalTotal_ = totalBeatItemNum_ = propObjs_ = initialSteps_ = invalidSteps_ = 0;
    playerCreateSpeNum_ = autoCreateSpeNum_ = 0;
    madeCodes_.clear();
    usedCodes_.clear();
    playerUseSpeNum_ = comboPropNum_ = 0;
    swapDurations_.clear();
    paused_ = resumed_ = false;
    giveUpResurge_ = 1;
}

// One continue makes end_num 2 and resurge_num 1. The give-up flag drops to 0 and stays there
// until the next level clears the counters.
void CtlSdkEvent::resurgeByVideo() {
    ++endNum_;
    ++resurgeNum_;
    giveUpResurge_ = 0;
}

// The flag outlives the pause. eventLevelEnd compares it with the resume flag and adds an error
// note when only one of the two was set in the level.
void CtlSdkEvent::gamePause() {
    paused_ = true;
    pauseTime_ = now();
}

void CtlSdkEvent::gameResume() {
    resumed_ = true;
    resumeTime_ = now();
}

void CtlSdkEvent::lyContinueTimeSt() { continueTimeSt_ = now(); }
void CtlSdkEvent::lyContinueTimeEt() { continueTimeEt_ = now(); }
void CtlSdkEvent::lyGameFinishAdTimeSt() { adTimeSt_ = now(); }
void CtlSdkEvent::lyGameFinishAdTimeEt() { adTimeEt_ = now(); }

// Goals (3, 20) and (7, 5) give the codes "0102" and a total of 25. A kind without a code is
// logged and adds nothing to the string, but its count still joins the total and its pair the
// list.
void CtlSdkEvent::addWinTypeAndGoalNum(int32_t kind, int32_t count) {
    winTypes_.emplace_back(kind, count);
    const char* code = goalCode(kind);
    if (*code == '\0') {
        engine::Log::format(engine::LogLevel::Info, "building", "[building] 未找到收集类型：%d", kind);
    }
    goalCodes_ += code;
    goalTotal_ += count;
}

void CtlSdkEvent::setAvgConNum(const int32_t* words) {
    int onCells = 0;
    int windows = 0;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (!isOn(words, r, c)) continue;
            ++onCells;
            // The offset places the window's first cell relative to this one: at -2 this cell is
            // the last of three, at 0 the first. Each on cell is thus tested against three
            // horizontal and three vertical windows. A lone row of four on cells lies in 1, 2, 2
            // and 1 windows, which averages 6 / 4 = 1.5.
            for (int start = -2; start <= 0; ++start) {
                windows += isOn(words, r, c + start) && isOn(words, r, c + start + 1) && isOn(words, r, c + start + 2);
                windows += isOn(words, r + start, c) && isOn(words, r + start + 1, c) && isOn(words, r + start + 2, c);
            }
        }
    }
    // No on cell gives 0, not a division by zero.
    avgConNum_ = onCells == 0 ? 0.0f : static_cast<float>(windows) / static_cast<float>(onCells);
}

// Only the counter depends on who made the special; the code joins the same string in both cases.
void CtlSdkEvent::addCreatSpeCandyNum(int32_t kind) {
    if (CtlCandyMerge::getInstance()->isAutoMerge()) {
        ++autoCreateSpeNum_;
    } else {
        ++playerCreateSpeNum_;
    }
    madeCodes_ += specialCode(kind);
}

void CtlSdkEvent::addUseSepCandyNum(int32_t kind) {
    // The range holds exactly the kinds that have a special code. The code itself is recorded
    // below during automatic merging too.
    if (!CtlCandyMerge::getInstance()->isAutoMerge() && kind >= 2 && kind <= 6) ++playerUseSpeNum_;
    usedCodes_ += specialCode(kind);
}

void CtlSdkEvent::addGiftSpeCandy(BOOST_TYPE type) { giftCodes_ += boostCode(type); }

void CtlSdkEvent::addInitSpeCandy(int32_t kind) { initCodes_ += specialCode(kind); }

// Called on every stable frame, it must stamp only the first, or the waiting time would always
// come out near zero. Taking the flag down does that; the next swap gesture raises it again.
void CtlSdkEvent::updateMapStableTime() {
    if (!stableFlag_) return;
    stableTime_ = now();
    stableFlag_ = false;
}

void CtlSdkEvent::addExchangeDuration() {
    stableFlag_ = true;
    char digits[3] = "00";
    if (CtlGridMap::getInstance()->getMapState()) {
        // The clamp keeps the text to two digits, which with the terminator fill the buffer. A
        // board settled at 100 and a swap at 107 give "07", a wait of 250 seconds gives "99", and
        // a clock set back gives "00". Every gesture adds exactly two characters, so the string
        // can be read in pairs.
        const int64_t seconds = std::min(std::max<int64_t>(now() - stableTime_, 0), kMaxSwapDuration);
        std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(seconds));
    }
    swapDurations_ += digits;
}

// Start 1000, now 1100, an ad from 1080 to 1090 and a pause from 1020 to 1025 give 100 - 10 - 5 =
// 85. An interval whose end stamp is missing or not later than its start takes nothing off.
int32_t CtlSdkEvent::getLvTime() const {
    int64_t seconds = span(levelStartTime_, now());
    seconds -= span(adTimeSt_, adTimeEt_);
    seconds -= span(continueTimeSt_, continueTimeEt_);
    seconds -= span(pauseTime_, resumeTime_);
    return static_cast<int32_t>(seconds);
}

// The key is built from the current level id at the moment of the call, so that id has to be set
// before the level scene enters. A level never entered counts 0.
int32_t CtlSdkEvent::getLevelEnterNum() const {
    return engine::UserDefault::getInstance().getIntegerForKey(kEnterNumKey + std::to_string(M3GVar::_lvId), 0);
}

void CtlSdkEvent::levelAddEnterNum() {
    engine::UserDefault::getInstance().setIntegerForKey(kEnterNumKey + std::to_string(M3GVar::_lvId),
                                                       getLevelEnterNum() + 1);
}

void CtlSdkEvent::eventLevelStart() {
    sent_.push_back("LevelStart");
    send("LevelStart", Params{{"level_id", M3GVar::_lvId},
                              {"entry", lvEntry_},
                              {"have_star", PlayerData::getInstance()->getStarNum()},
                              {"reward_star", 1},
                              {"level_num", getLevelEnterNum()}});
}

void CtlSdkEvent::eventLevelEnd() {
    sent_.push_back("LevelEnd");
    Params params{{"level_id", M3GVar::_lvId},
                  {"level_num", getLevelEnterNum()},
                  {"end_type", lvEndType_},
                  {"have_star", PlayerData::getInstance()->getStarNum()},
                  {"reward_star", 1},
                  {"end_num", endNum_},
                  {"resurge_num", resurgeNum_}};
    // The two flags differ when the level saw a pause without any resume, or a resume without any
    // pause.
    if (paused_ != resumed_) params["error_info"] = "onpause_onresume";
    params["is_giveup_resurge"] = giveUpResurge_;
    // These two parameters exist only for a level lost after at least one continue; other level
    // ends leave them out.
    if (lvEndType_ == LV_END_TYPE_LOST && resurgeNum_ > 0) {
        params["timing"] = timing_;
        params["price"] = static_cast<int>(zelAnalytics::ZelGoogleAnalytics::getInstance()->getPrice());
    }
    params["level_time"] = getLvTime();
    send("LevelEnd", params);
}

// The padding changes the stored goal codes themselves: "0102" becomes "01020000". Goals have to
// be reported before this event, since a later one would land behind the zeros. Four or more coded
// goals are left as they are.
void CtlSdkEvent::eventLevelEvaluate1() {
    sent_.push_back("LevelEvaluate1");
    while (goalCodes_.size() < kMinGoalCodeLength) goalCodes_ += "0";
    char average[32];
    // Seven decimals are printed and four characters kept, which cuts rather than rounds:
    // 2.6666667 is sent as "2.66". The average cannot exceed 6, so there is one digit before the
    // point and two after it.
    std::snprintf(average, sizeof average, "%.7f", static_cast<double>(avgConNum_));
    send("LevelEvaluate1", Params{{"level_id", M3GVar::_lvId},
                                  {"level_num", getLevelEnterNum()},
                                  {"resurge_num", resurgeNum_},
                                  {"end_type", lvEndType_},
                                  {"level_time", getLvTime()},
                                  {"level_type", goalCodes_},
                                  {"goal_objs", goalTotal_},
                                  {"total_odjs", totalBeatItemNum_},
                                  {"prop_objs", propObjs_},
                                  {"avg_con_num", std::string(average).substr(0, 4)},
                                  {"initial_steps", initialSteps_},
                                  {"cost_steps", CtlMoveLimit::getInstance()->getUseMoveLimit()},
                                  {"invalid_steps", invalidSteps_}});
}

void CtlSdkEvent::eventLevelEvaluate2() {
    sent_.push_back("LevelEvaluate2");
    send("LevelEvaluate2", Params{{"level_id", M3GVar::_lvId},
                                  {"level_num", getLevelEnterNum()},
                                  {"resurge_num", resurgeNum_},
                                  {"end_type", lvEndType_},
                                  {"level_time", getLvTime()},
                                  {"active_prop_objs", playerCreateSpeNum_},
                                  {"auto_prop_objs", autoCreateSpeNum_},
                                  {"gift_prop_info", giftCodes_},
                                  {"init_prop_info", initCodes_},
                                  {"make_prop_info", madeCodes_},
                                  {"use_prop_info", usedCodes_},
                                  {"active_prop_num", playerUseSpeNum_},
                                  {"combo_prop_num", comboPropNum_},
                                  {"duration", swapDurations_}});
    // clearLevelData leaves these two alone, so they are emptied here once reported; otherwise the
    // next board's codes would be appended to this level's.
    giftCodes_.clear();
    initCodes_.clear();
}

void CtlSdkEvent::eventTaskBoard(BoardEndType endType) {
    sent_.push_back("TaskBoard");
    taskBoardEndTypes_.push_back(endType);
    send("TaskBoard", Params{{"have_star", PlayerData::getInstance()->getStarNum()}, {"end_type", static_cast<int32_t>(endType)}});
}

// --- House tasks --------------------------------------------------------------------------------

void CtlSdkEvent::eventTaskParamInit(const std::map<std::string, const s_task_info*>& tasks) {
    // Starting from an empty table lets the numbering be rebuilt from another task list. It
    // matters because emplace keeps an id that is already there.
    taskIds_.clear();
    const auto addId = [this](const std::string& name, int32_t id) {
        taskIds_.emplace(name, id);
        engine::Log::format(engine::LogLevel::Info, kLogTag, "[building] nextTaskName = %s, id = %d", name.c_str(), id);
    };
    addId("m1_task_0_1", 1);
    addId("m1_task_0_2", 2);
    addId(kFirstChainTask, 3);
    std::string current = kFirstChainTask;
    // The chain takes at most one step per task, so predecessors that form a circle cannot loop
    // forever. With m1_task_1 followed by A and A by B, pass 1 gives A the id 4 and pass 2 gives B
    // the id 5.
    for (size_t pass = 1; pass <= tasks.size(); ++pass) {
        std::string next;  // the last task in name order whose first predecessor is the current one
        // The map is walked in name order and a later match replaces an earlier one. Of two tasks
        // naming the same first predecessor, the one with the greater name continues the chain.
        for (const auto& [name, task] : tasks)
            if (!task->trigger.preTasks.empty() && task->trigger.preTasks.front() == current) next = name;
        if (next.empty()) break;
        addId(next, static_cast<int32_t>(pass) + 3);
        current = next;
    }
}

int32_t CtlSdkEvent::getTaskId(const std::string& taskName) const {
    const auto it = taskIds_.find(taskName);
    return it == taskIds_.end() ? kNoTaskId : it->second;
}

// A task without a stored count is on its first start and reads as 1, so the first update stores
// 2.
int32_t CtlSdkEvent::getTaskStartNum(const std::string& taskName) const {
    return engine::UserDefault::getInstance().getIntegerForKey(taskName + kStartNumSuffix, 1);
}

// Works on the current task, so it has to run before eventTaskEnd, which empties that name.
void CtlSdkEvent::updateTaskStartNum() {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setIntegerForKey(curTaskName_ + kStartNumSuffix, getTaskStartNum(curTaskName_) + 1);
    store.flush();
}

void CtlSdkEvent::lyItemStyleOnEnter() { styleOpenTime_ = now(); }

// Kept as text so that "no style choice closed" stays an empty string, distinct from "0". Opened
// at 500 and closed at 512, it reads "12". It has to be set before eventTaskEnd, which sends and
// clears it.
void CtlSdkEvent::lyItemStyleClose() { taskChooseDuration_ = std::to_string(now() - styleOpenTime_); }

void CtlSdkEvent::eventTaskStart(const std::string& taskName) {
    curTaskName_ = taskName;
    Params params{{"task_id", getTaskId(taskName)},
                  {"level_id", ModuleBusMgr::getInstance()->getModuleBus()->getMaxLevel()},
                  {"level_num", getTaskStartNum(taskName)},
                  {"have_star", PlayerData::getInstance()->getStarNum()}};
    // A task the parser does not know is still reported, without the star parameter.
    if (const s_task_info* task = CtlTaskParse::getInstance()->getTaskInfo(taskName)) params["star"] = task->star;
    sent_.push_back("TaskStart");
    send("TaskStart", params);
}

void CtlSdkEvent::eventTaskEnd() {
    // The count is sent less one and never below zero: three choices are reported as 2, one or
    // none as 0.
    if (taskChooseNum_ > 0) --taskChooseNum_;
    Params params{{"task_id", getTaskId(curTaskName_)},
                  {"level_id", ModuleBusMgr::getInstance()->getModuleBus()->getMaxLevel()},
                  {"level_num", getTaskStartNum(curTaskName_)},
                  {"have_star", PlayerData::getInstance()->getStarNum()},
                  {"choose_time", taskChooseNum_},
                  {"end_type", taskEndType_ == TASK_END_TYPE_NONE ? std::string() : std::to_string(taskEndType_)},
                  {"duration", taskChooseDuration_}};
    if (const s_task_info* task = CtlTaskParse::getInstance()->getTaskInfo(curTaskName_)) params["star"] = task->star;
    sent_.push_back("TaskEnd");
    send("TaskEnd", params);
    // Cleared only after sending, since the parameters above are read from these fields. A second
    // end without a new start would carry the task id -99, as the empty name has no number.
    curTaskName_.clear();
    taskChooseNum_ = 0;
    taskEndType_ = TASK_END_TYPE_NONE;
    taskChooseDuration_.clear();
}

}  // namespace building
