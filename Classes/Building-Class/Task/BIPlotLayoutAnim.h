#pragma once
// The CCBANIM story step: stops the music, plays the "in" timeline of a layout, and when it is
// over restarts the map music a second later and reports its end (whatever "wait_finish" says).
// A layout that cannot be built reports the end at once.
#include "Building-Class/Task/BITaskPlot.h"

namespace building {

class QCoreLayer;

class PlotLayoutAnim : public TaskPlot {
public:
    static constexpr const char* kInKey = "PlotLayoutAnim-in";
    static constexpr float kMusicDelay = 1.0f;

    static PlotLayoutAnim* create() { return createPlotNode<PlotLayoutAnim>(); }

    void initUI() override;

private:
    QCoreLayer* anim_ = nullptr;  // a child of the step
};

}  // namespace building
