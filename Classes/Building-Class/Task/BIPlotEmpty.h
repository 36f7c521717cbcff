#pragma once
// The EMPTY story step: reports its end as soon as its action starts, which with the plot's delay
// makes a pause in the scene.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotEmpty : public TaskPlot {
public:
    static PlotEmpty* create() { return createPlotNode<PlotEmpty>(); }

    void initUI() override;
};

}  // namespace building
