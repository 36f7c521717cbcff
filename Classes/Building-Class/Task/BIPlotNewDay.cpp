#include "Building-Class/Task/BIPlotNewDay.h"

namespace building {

void PlotNewDay::initUI() { finishPlot(); }

}  // namespace building
