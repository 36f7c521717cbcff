#pragma once
// The TOGAME story step: leaves the map for a level.
// So far it reports its end as soon as its action starts.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotToGame : public TaskPlot {
public:
    static PlotToGame* create() { return createPlotNode<PlotToGame>(); }

    void initUI() override;
};

}  // namespace building
