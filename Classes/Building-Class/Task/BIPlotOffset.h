#pragma once
// The OFFSET story step: moves the map camera to an item.
// So far it reports its end as soon as its action starts.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotOffset : public TaskPlot {
public:
    static PlotOffset* create() { return createPlotNode<PlotOffset>(); }

    void initUI() override;
};

}  // namespace building
