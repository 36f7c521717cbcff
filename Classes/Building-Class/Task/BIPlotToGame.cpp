#include "Building-Class/Task/BIPlotToGame.h"

namespace building {

void PlotToGame::initUI() { finishPlot(); }

}  // namespace building
