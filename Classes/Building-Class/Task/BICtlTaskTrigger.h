#pragma once
// Unlocks house tasks. A task becomes available when the tasks it depends on are finished; one
// that becomes so during play must also have its level reached. Available normal tasks join the
// player's current-task list (the task board shows it); auto tasks wait in the auto-run list
// until the map, on entry, starts one. Milestone tasks are reported to the level statistics at
// the end of each of their stages. Engine thread only.
//
// Registration keeps every name of the stored current-task list in its place and only appends
// new ones, so names of tasks registered later and finished tasks still waiting for their
// completion row are never dropped.
#include <map>
#include <string>
#include <vector>

#include "Building-Class/Task/BITaskInfo.h"

namespace building {

class CtlTaskTrigger {
public:
    static constexpr const char* kTaskTipKey = "TASK_TIP_KEY";

    static CtlTaskTrigger* getInstance();

    // Empties both lists (before a task file is read).
    void init();
    // Registers one task of the task file, whose record is already in the task table.
    void addWaitTriggerTask(const std::string& taskName, const s_trigger_info& trigger);
    // The first auto task (in name order) whose level is reached and whose prerequisites are
    // finished, taken out of the list; "" when none is ready.
    std::string getAutoRunTask();
    // The waiting tasks the end of the named task would release; changes nothing.
    std::vector<std::string> getNextTasks(const std::string& taskName) const;
    // A stage of the task has ended and its progress is saved: releases the waiting tasks that
    // it completes and reports milestones.
    void finishTask(const std::string& taskName);

    const std::map<std::string, s_trigger_info>& getWaitTasks() const { return waitTasks_; }
    const std::map<std::string, s_trigger_info>& getAutoRunTasks() const { return autoRunTasks_; }

private:
    CtlTaskTrigger() = default;

    bool levelReached(const s_trigger_info& trigger, int maxLevel) const;
    // Appends the name to the stored current-task list unless it holds it; true when appended.
    static bool appendCurTask(const std::string& taskName);
    static void reportMilestone(const std::string& taskName);

    std::map<std::string, s_trigger_info> waitTasks_;
    std::map<std::string, s_trigger_info> autoRunTasks_;
};

}  // namespace building
