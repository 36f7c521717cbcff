#pragma once
// The ITEMMOVE story step: moves a map item between two points.
// So far it reports its end as soon as its action starts.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotItemMove : public TaskPlot {
public:
    static PlotItemMove* create() { return createPlotNode<PlotItemMove>(); }

    void initUI() override;
};

}  // namespace building
