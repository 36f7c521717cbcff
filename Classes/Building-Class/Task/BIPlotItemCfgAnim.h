#pragma once
// The ITEMCFGANIM story step: plays a configured animation of a map item.
// So far it reports its end as soon as its action starts.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotItemCfgAnim : public TaskPlot {
public:
    static PlotItemCfgAnim* create() { return createPlotNode<PlotItemCfgAnim>(); }

    void initUI() override;
};

}  // namespace building
