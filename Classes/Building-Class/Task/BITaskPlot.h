#pragma once
// The base of every story step: a node made from one plot record, added to the live map screen
// by the task runner. Its action (initUI) starts after the plot's delay, counted while the step
// is in the scene: a delay of 0 or less starts it at once, inside the factory, before the step
// has a parent. Each step reports its end to the runner exactly once and then leaves the map.
// Engine thread only.
#include <new>
#include <string>

#include "Building-Class/Task/BITaskInfo.h"
#include "engine/scene/Node.h"

namespace building {

class TaskPlot : public engine::Node {
public:
    static constexpr const char* kInitUIKey = "TaskPlot-initUI";

    // Stores the kind and the record and starts the action after the delay.
    virtual void initData(PlotType type, const s_plot_info& plot);
    // Builds and runs the step's user interface.
    virtual void initUI() {}

    const s_plot_info* getPlotInfo() const { return &plot_; }
    PlotType getType() const { return type_; }
    // True once the step has reported its end.
    bool hasFinished() const { return finished_; }
    // True once the step's action is over and it has left the map for good.
    bool isOver() const { return over_; }

protected:
    TaskPlot() = default;

    // Reports the end to the runner, once.
    void reportEnd();
    // Marks the end reported by another way (the variant choice).
    void markFinished() { finished_ = true; }
    // The action is over: the step leaves the map.
    void leaveMap();
    // Reports the end and leaves the map.
    void finishPlot();
    // The end at once, with a log line saying why the step cannot act.
    void skipPlot(const std::string& why);

private:
    PlotType type_ = PLOT_TYPE_NONE;
    s_plot_info plot_;
    bool finished_ = false;
    bool over_ = false;
};

// The factory's construction of one kind: a fresh step, autoreleased, or null.
template <class Step>
Step* createPlotNode() {
    auto* step = new (std::nothrow) Step();
    if (step == nullptr || !step->init()) {
        delete step;
        return nullptr;
    }
    step->autorelease();
    return step;
}

}  // namespace building
