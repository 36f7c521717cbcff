#pragma once
// The NEWDAY story step: starts a new story day.
// So far it reports its end as soon as its action starts.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotNewDay : public TaskPlot {
public:
    static PlotNewDay* create() { return createPlotNode<PlotNewDay>(); }

    void initUI() override;
};

}  // namespace building
