#include "Building-Class/Task/BITaskPlot.h"

#include "Building-Class/Task/BICtlTaskPlot.h"

namespace building {

void TaskPlot::initData(PlotType type, const s_plot_info& plot) {
    type_ = type;
    plot_ = plot;
    if (plot_.delay <= 0) {
        initUI();
        return;
    }
    scheduleOnce([this](float) { initUI(); }, plot_.delay, kInitUIKey);
}

void TaskPlot::finishPlot() {
    if (!finished_) {
        finished_ = true;
        CtlTaskPlot::getInstance()->plotFinish(this);
    }
    removeFromParent();
}

}  // namespace building
