#pragma once
// The ITEMMOVE story step: a map item moves in a straight line between two points relative to a
// reference item's placement (its own when none is named); its saved state keeps the reference,
// the end point and one more move. The end comes at once ("wait_finish" 0) or a frame after the
// move. An item that is not on the map ends the step at once.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotItemMove : public TaskPlot {
public:
    static constexpr const char* kMovedKey = "PlotItemMove::initUI1";

    static PlotItemMove* create() { return createPlotNode<PlotItemMove>(); }

    void initUI() override;
};

}  // namespace building
