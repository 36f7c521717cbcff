#include "Building-Class/Task/BIPlotGuide.h"

namespace building {

void PlotGuide::initUI() { finishPlot(); }

}  // namespace building
