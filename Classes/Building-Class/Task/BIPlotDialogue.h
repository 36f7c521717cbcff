#pragma once
// The DIALOGUE story step: plays a dialogue line by line.
// So far it reports its end as soon as its action starts.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotDialogue : public TaskPlot {
public:
    static PlotDialogue* create() { return createPlotNode<PlotDialogue>(); }

    void initUI() override;
};

}  // namespace building
