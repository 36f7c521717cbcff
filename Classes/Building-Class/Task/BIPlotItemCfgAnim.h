#pragma once
// The ITEMCFGANIM story step: a moveable map item plays one of its configured animations by
// name. The end comes at once ("wait_finish" 0) or when the animation ends. An item that is not a
// moveable item of the map ends the step at once.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotItemCfgAnim : public TaskPlot {
public:
    static PlotItemCfgAnim* create() { return createPlotNode<PlotItemCfgAnim>(); }

    void initUI() override;
};

}  // namespace building
