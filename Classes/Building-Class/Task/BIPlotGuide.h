#pragma once
// The GUIDE story step: shows a guide overlay that waits for the player.
// So far it reports its end as soon as its action starts.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotGuide : public TaskPlot {
public:
    static PlotGuide* create() { return createPlotNode<PlotGuide>(); }

    void initUI() override;
};

}  // namespace building
