#pragma once
// Plays one stage of a house task on the map: the play of the task's current stage runs group
// after group (the steps of a group together), a variant choice may switch to another play, and
// when the last group is over the stage ends: day experience, saved progress, released tasks,
// spent stars, then "EVENT_BI_TASK_END". While a stage runs the map's controls are out ("out")
// and its touches blocked; when the last group starts, a tip shows the tasks the end releases.
// The runner's timers run on the live map screen and stop with it. Engine thread only.
//
// A task that cannot be started (no record, stage past the end, no play or first group) is
// refused with a log line before anything changes; a group without steps ends at once; a
// variant choice that cannot continue cancels the stage.
#include <cstdint>
#include <string>

#include "Building-Class/Task/BITaskInfo.h"

namespace building {

class TaskPlot;

inline constexpr const char* EVENT_BI_TASK_END = "EVENT_BI_TASK_END";

class CtlTaskPlot {
public:
    static constexpr const char* kSpawnKey = "playNextSpawnPlots";
    static constexpr const char* kTipOutKey = "_lyNewTaskTip-out";
    static constexpr const char* kMapInKey = "_lyMap_in1";
    static constexpr const char* kTipLayout = "lyTaskNew";
    static constexpr float kOutWait = 0.16666667f;
    static constexpr float kTipSeconds = 2.0f;

    static CtlTaskPlot* getInstance();

    // Starts the task's current stage; false (logged) when the task cannot be started.
    bool startTask(const std::string& taskName);
    bool isTaskRunning() const { return running_; }
    // The task being played, "" while idle.
    std::string getRunningTask() const { return running_ ? taskName_ : ""; }
    // A step of the current group has ended.
    void plotFinish(TaskPlot* plot);
    // The variant step reports the player's choice: the chosen variant's play replaces the rest
    // of the current one.
    void playablePlotFinish(TaskPlot* plot);
    // Ends the stage without saving anything; nothing while idle.
    void taskCancel();

    void playNextSpawnPlots();
    void playPlot(const s_plot_info& plot);
    void showNewTaskTip();
    // Ends the running stage and saves it (only while running).
    void taskFinish();
    void restoreMapUI();
    void clearVar();

    bool isVariantPending() const { return variantPending_; }
    int32_t getGroupIndex() const { return groupIdx_; }

private:
    CtlTaskPlot() = default;

    const s_task_info* startableTask(const std::string& taskName, const PlayGroups** groups) const;
    bool groupHoldsGuide(const PlotGroup& group) const;
    void cancelChoice(const std::string& why);
    void forgetTip();

    std::string taskName_;
    const s_task_info* task_ = nullptr;
    bool variantPending_ = false;
    PlayGroups groups_;
    int32_t groupIdx_ = 0;
    int32_t endedInGroup_ = 0;
    bool running_ = false;
    bool groupPlaying_ = false;
    bool leavingForLevel_ = false;
    bool guideInGroup_ = false;
};

}  // namespace building
