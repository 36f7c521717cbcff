#pragma once
// The TOGAME story step: records that the next level is entered from the story, reports its end
// (the stage is saved while the map still lives) and leaves the map for the level through the
// module bus.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotToGame : public TaskPlot {
public:
    static PlotToGame* create() { return createPlotNode<PlotToGame>(); }

    void initUI() override;
};

}  // namespace building
