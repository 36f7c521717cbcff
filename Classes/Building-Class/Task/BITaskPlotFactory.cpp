/*
 * Splits the making of a step in two: a switch that only constructs the class for the kind, and
 * one shared initData call that hands over the record and may start the action.
 */
#include "Building-Class/Task/BITaskPlotFactory.h"

#include "Building-Class/Task/BIPlotDialogue.h"
#include "Building-Class/Task/BIPlotEmpty.h"
#include "Building-Class/Task/BIPlotGuide.h"
#include "Building-Class/Task/BIPlotItemBuild.h"
#include "Building-Class/Task/BIPlotItemCfgAnim.h"
#include "Building-Class/Task/BIPlotItemMove.h"
#include "Building-Class/Task/BIPlotItemPlay.h"
#include "Building-Class/Task/BIPlotLayoutAnim.h"
#include "Building-Class/Task/BIPlotNewDay.h"
#include "Building-Class/Task/BIPlotOffset.h"
#include "Building-Class/Task/BIPlotPlayerName.h"
#include "Building-Class/Task/BIPlotToGame.h"

namespace building {
namespace {

// A new kind needs its case here, or its records give null. A creation that fails gives null too,
// so the caller cannot tell the two apart.
TaskPlot* createOfKind(PlotType type) {
    switch (type) {
        case PLOT_TYPE_EMPTY: return PlotEmpty::create();
        case PLOT_TYPE_ITEMBUILD: return PlotItemBuild::create();
        case PLOT_TYPE_ITEMPLAY: return PlotItemPlay::create();
        case PLOT_TYPE_ITEMMOVE: return PlotItemMove::create();
        case PLOT_TYPE_ITEMCFGANIM: return PlotItemCfgAnim::create();
        case PLOT_TYPE_DIALOGUE: return PlotDialogue::create();
        case PLOT_TYPE_NEWDAY: return PlotNewDay::create();
        case PLOT_TYPE_PLAYERNAME: return PlotPlayerName::create();
        case PLOT_TYPE_OFFSET: return PlotOffset::create();
        case PLOT_TYPE_TOGAME: return PlotToGame::create();
        case PLOT_TYPE_GUIDE: return PlotGuide::create();
        case PLOT_TYPE_CCBANIM: return PlotLayoutAnim::create();
        default: return nullptr;
    }
}

}  // namespace

TaskPlot* TaskPlotFactory::createTaskPlot(const s_plot_info& plot) {
    TaskPlot* step = createOfKind(plot.type);
    // A step that finishes or skips itself during this call is still returned, with its end
    // already reported; isOver tells the caller so.
    if (step != nullptr) step->initData(plot.type, plot);
    return step;
}

}  // namespace building
