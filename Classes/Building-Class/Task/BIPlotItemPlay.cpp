#include "Building-Class/Task/BIPlotItemPlay.h"

namespace building {

void PlotItemPlay::initUI() { finishPlot(); }

}  // namespace building
