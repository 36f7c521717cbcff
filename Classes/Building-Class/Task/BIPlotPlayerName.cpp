#include "Building-Class/Task/BIPlotPlayerName.h"

namespace building {

void PlotPlayerName::initUI() { finishPlot(); }

}  // namespace building
