#pragma once
// Unlocks house tasks. So far what the map screen asks of it: the next auto-run task that is
// ready. The house-tasks side fills the auto-run list. Engine thread only.
#include <string>
#include <vector>

namespace building {

class CtlTaskTrigger {
public:
    static CtlTaskTrigger* getInstance();

    // The first ready auto-run task, removed from the list; "" when none.
    std::string getAutoRunTask();
    // Puts a ready auto-run task at the end of the list.
    void addAutoRunTask(const std::string& taskName) { autoRunTasks_.push_back(taskName); }
    void clearVar() { autoRunTasks_.clear(); }

private:
    CtlTaskTrigger() = default;

    std::vector<std::string> autoRunTasks_;
};

}  // namespace building
