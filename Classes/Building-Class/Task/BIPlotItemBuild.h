#pragma once
// The ITEMBUILD story step: builds map items one after another.
// So far it reports its end as soon as its action starts.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotItemBuild : public TaskPlot {
public:
    static PlotItemBuild* create() { return createPlotNode<PlotItemBuild>(); }

    void initUI() override;
};

}  // namespace building
