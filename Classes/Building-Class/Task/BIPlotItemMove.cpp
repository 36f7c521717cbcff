#include "Building-Class/Task/BIPlotItemMove.h"

namespace building {

void PlotItemMove::initUI() { finishPlot(); }

}  // namespace building
