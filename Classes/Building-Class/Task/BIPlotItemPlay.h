#pragma once
// The ITEMPLAY story step: lets the player choose the variant of a playable item.
// So far it reports its end as soon as its action starts.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotItemPlay : public TaskPlot {
public:
    static PlotItemPlay* create() { return createPlotNode<PlotItemPlay>(); }

    void initUI() override;
};

}  // namespace building
