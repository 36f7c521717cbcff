#pragma once
// The PLAYERNAME story step: lets the player name the character.
// So far it reports its end as soon as its action starts.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class PlotPlayerName : public TaskPlot {
public:
    static PlotPlayerName* create() { return createPlotNode<PlotPlayerName>(); }

    void initUI() override;
};

}  // namespace building
