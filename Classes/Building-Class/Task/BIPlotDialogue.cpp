#include "Building-Class/Task/BIPlotDialogue.h"

namespace building {

void PlotDialogue::initUI() { finishPlot(); }

}  // namespace building
