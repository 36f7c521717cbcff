#pragma once
// The NEWDAY story step: stops the music, starts the next story day (both day experiences back to
// 0) and plays "in" of "lyTaskNewDay"; when it is over the map music returns a second later, the
// end is reported and the room packs whose tip task is finished are brought up to date.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class QCoreLayer;

class PlotNewDay : public TaskPlot {
public:
    static constexpr const char* kLayout = "lyTaskNewDay";
    static constexpr const char* kInKey = "fsdfdsfds";

    static PlotNewDay* create() { return createPlotNode<PlotNewDay>(); }

    void initUI() override;

private:
    void dayShown();

    QCoreLayer* dayLayer_ = nullptr;  // a child of the step
};

}  // namespace building
