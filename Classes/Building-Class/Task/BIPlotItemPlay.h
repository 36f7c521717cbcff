#pragma once
// The ITEMPLAY story step: the player chooses the variant of a playable item in the map's
// variant picker. A confirmed choice counts a repaired item and, a frame later, hands the step to
// the runner's variant rule; a cancelled one cancels the task run. "wait_finish" picks whether the
// picker's closing or the end of the items' animations carries on. An item that is not a playable
// item of the map ends the step at once.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotItemPlay : public TaskPlot {
public:
    static constexpr const char* kChosenKey = "PlotItemPlay::initUI1";
    static constexpr const char* kCancelKey = "PlotItemPlay::initUI2";

    static PlotItemPlay* create() { return createPlotNode<PlotItemPlay>(); }

    void initUI() override;

private:
    void result(bool confirmed);
};

}  // namespace building
