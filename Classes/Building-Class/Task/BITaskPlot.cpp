/*
 * Keeps the report to the runner apart from the departure from the map, so that a step may report
 * early and still complete its action; finishPlot does both in that order.
 */
#include "Building-Class/Task/BITaskPlot.h"

#include "Building-Class/Task/BICtlTaskPlot.h"
#include "engine/base/Log.h"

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

void TaskPlot::reportEnd() {
    if (finished_) return;
    // Set before the call, so that a second report made from within plotFinish returns at once.
    finished_ = true;
    CtlTaskPlot::getInstance()->plotFinish(this);
}

void TaskPlot::leaveMap() {
    over_ = true;
    removeFromParent();
}

void TaskPlot::finishPlot() {
    reportEnd();
    leaveMap();
}

void TaskPlot::skipPlot(const std::string& why) {
    engine::Log::format(engine::LogLevel::Error, "building", "[building] story step %d skipped: %s",
                        static_cast<int>(type_), why.c_str());
    finishPlot();
}

}  // namespace building
