/*
 * Ends the step before asking for the level; the local reference keeps it alive while finishPlot
 * takes it off the map.
 */
#include "Building-Class/Task/BIPlotToGame.h"

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "engine/base/RefPtr.h"

namespace building {

void PlotToGame::initUI() {
    engine::RefPtr<PlotToGame> self(this);
    CtlSdkEvent::getInstance()->setLvEntry(LV_ENTRY_STORY);
    finishPlot();
    ModuleBusMgr::getInstance()->getModuleBus()->enterLyGame();
}

}  // namespace building
