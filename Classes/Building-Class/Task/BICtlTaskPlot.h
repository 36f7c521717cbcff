#pragma once
// Plays the stages of house tasks. So far only what the map asks of it: whether a stage is being
// played, and its end announced by "EVENT_BI_TASK_END" once progress and stars are settled.
// Engine thread only.
#include <string>

namespace building {

inline constexpr const char* EVENT_BI_TASK_END = "EVENT_BI_TASK_END";

class CtlTaskPlot {
public:
    static CtlTaskPlot* getInstance();

    // Starts the task's current stage.
    void startTask(const std::string& taskName);
    // Ends the running stage and raises "EVENT_BI_TASK_END".
    void finishTask();
    bool isTaskRunning() const { return !runningTask_.empty(); }
    const std::string& getRunningTask() const { return runningTask_; }

private:
    CtlTaskPlot() = default;

    std::string runningTask_;
};

}  // namespace building
