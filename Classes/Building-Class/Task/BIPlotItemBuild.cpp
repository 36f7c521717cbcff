#include "Building-Class/Task/BIPlotItemBuild.h"

namespace building {

void PlotItemBuild::initUI() { finishPlot(); }

}  // namespace building
