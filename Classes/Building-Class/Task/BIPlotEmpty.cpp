/*
 * Ends the step inside initUI without adding anything to the scene.
 */
#include "Building-Class/Task/BIPlotEmpty.h"

namespace building {

void PlotEmpty::initUI() { finishPlot(); }

}  // namespace building
