/*
 * Sorts registered tasks into two waiting maps or straight into the player's stored current-task
 * list, and releases them as the tasks they depend on finish. After init, addWaitTriggerTask fills
 * waitTasks_ with type 1 tasks that still lack a prerequisite, and autoRunTasks_ with all other
 * types. finishTask moves names from the first map to the stored list, while getAutoRunTask takes
 * them out of the second. Finish flags are read from PlayerData at each query, so progress must be
 * saved before finishTask runs.
 */
#include "Building-Class/Task/BICtlTaskTrigger.h"

#include <algorithm>

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "engine/assets/UserDefault.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

namespace building {
namespace {

ModuleBus* bus() { return ModuleBusMgr::getInstance()->getModuleBus(); }

bool isFinished(const std::string& taskName) { return PlayerData::getInstance()->getTaskData(taskName).finish != 0; }

// True for an empty list, so a task without prerequisites counts as ready.
bool allFinished(const std::vector<std::string>& tasks) { return std::all_of(tasks.begin(), tasks.end(), isFinished); }

bool names(const s_trigger_info& trigger, const std::string& taskName) {
    return std::find(trigger.preTasks.begin(), trigger.preTasks.end(), taskName) != trigger.preTasks.end();
}

// The tasks whose stage ends are reported to the level statistics, with their codes.
constexpr std::pair<const char*, int> kMilestones[] = {
    {"m1_task_1", -1},    {"m1_task_d2", -2},   {"m1_task_d6", -3},   {"m1_task_d8", -4},   {"m1_task_72", -5},
    {"m1_task_96", -6},   {"m1_task_115", -7},  {"m1_task_139", -8},  {"m1_task_154", -9},  {"m1_task_220", -10},
    {"m1_task_263", -11}, {"m1_task_332", -12}, {"m1_task_448", -13},
};

}  // namespace

CtlTaskTrigger* CtlTaskTrigger::getInstance() {
    static CtlTaskTrigger instance;
    return &instance;
}

void CtlTaskTrigger::init() {
    waitTasks_.clear();
    autoRunTasks_.clear();
}

bool CtlTaskTrigger::levelReached(const s_trigger_info& trigger, int maxLevel) const {
    // The level itself is enough: lvId 12 passes at maxLevel 12. The debug map skips the level
    // condition altogether.
    return GVar::_lyMapDebugOpen || trigger.lvId <= maxLevel;
}

bool CtlTaskTrigger::appendCurTask(const std::string& taskName) {
    PlayerData* player = PlayerData::getInstance();
    std::vector<std::string> current = player->getStoredCurTasks();
    if (std::find(current.begin(), current.end(), taskName) != current.end()) return false;
    current.push_back(taskName);
    player->saveCurTasks(current);
    return true;
}

void CtlTaskTrigger::addWaitTriggerTask(const std::string& taskName, const s_trigger_info& trigger) {
    if (isFinished(taskName)) return;
    const s_task_info* task = CtlTaskParse::getInstance()->getTaskInfo(taskName);
    // A name the task table does not hold is dropped here and never waits.
    if (task == nullptr) return;
    if (task->taskType != 1) {
        // Stored even when it is ready now, since getAutoRunTask checks level and prerequisites.
        // emplace keeps the first entry if a name is registered twice.
        autoRunTasks_.emplace(taskName, trigger);
    } else if (allFinished(trigger.preTasks)) {
        appendCurTask(taskName);  // no level condition: current from the start of the app
    } else {
        waitTasks_.emplace(taskName, trigger);
    }
}

std::string CtlTaskTrigger::getAutoRunTask() {
    const int maxLevel = bus()->getMaxLevel();
    for (auto it = autoRunTasks_.begin(); it != autoRunTasks_.end(); ++it) {
        if (!levelReached(it->second, maxLevel) || !allFinished(it->second.preTasks)) continue;
        // The name is copied first because erase destroys the key it lives in.
        std::string name = it->first;
        autoRunTasks_.erase(it);
        return name;
    }
    return "";
}

std::vector<std::string> CtlTaskTrigger::getNextTasks(const std::string& taskName) const {
    const int maxLevel = bus()->getMaxLevel();
    std::vector<std::string> next;
    for (const auto& [name, trigger] : waitTasks_) {
        if (!levelReached(trigger, maxLevel) || !names(trigger, taskName)) continue;
        const bool othersDone = std::all_of(trigger.preTasks.begin(), trigger.preTasks.end(), [&](const std::string& pre) {
            // The named task counts as finished whatever its saved flag says. With prerequisites A
            // and B, and only B saved as finished, asking for A still lists the task.
            return pre == taskName || isFinished(pre);
        });
        if (othersDone) next.push_back(name);
    }
    return next;
}

// Auto tasks stay in the auto-run list: one whose prerequisites this end completes is started by
// the next map entry.
void CtlTaskTrigger::finishTask(const std::string& taskName) {
    const int maxLevel = bus()->getMaxLevel();
    for (auto it = waitTasks_.begin(); it != waitTasks_.end();) {
        const s_trigger_info& trigger = it->second;
        // Here the ended task must itself be saved as finished, so a stage end that leaves its
        // flag at 0 releases nothing.
        if (!levelReached(trigger, maxLevel) || !names(trigger, taskName) || !allFinished(trigger.preTasks)) {
            ++it;
            continue;
        }
        // Erasing invalidates both the key and the trigger reference, so the name is copied and
        // the loop goes on from the iterator erase returns.
        const std::string released = it->first;
        it = waitTasks_.erase(it);
        // The tip flag is raised only for a name that was not yet in the list; opening the board
        // clears it.
        if (appendCurTask(released)) {
            engine::UserDefault& store = engine::UserDefault::getInstance();
            store.setBoolForKey(kTaskTipKey, true);
            store.flush();
        }
    }
    reportMilestone(taskName);
}

void CtlTaskTrigger::reportMilestone(const std::string& taskName) {
    for (const auto& [name, code] : kMilestones) {
        if (taskName != name) continue;
        KestrowLevelStatistics::getInstance()->statistics_levelStart(bus()->getLevelType(), code);
        return;
    }
}

}  // namespace building
