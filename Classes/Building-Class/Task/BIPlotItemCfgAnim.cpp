#include "Building-Class/Task/BIPlotItemCfgAnim.h"

namespace building {

void PlotItemCfgAnim::initUI() { finishPlot(); }

}  // namespace building
