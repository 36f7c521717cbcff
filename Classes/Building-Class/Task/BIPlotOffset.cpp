#include "Building-Class/Task/BIPlotOffset.h"

namespace building {

void PlotOffset::initUI() { finishPlot(); }

}  // namespace building
