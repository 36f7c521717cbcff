/*
 * Runs the three parsers for a map index and then creates the map screen, with timing laps around
 * both steps.
 */
#include "Building-Class/Map/BIBuildingMgr.h"

#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BIDefineVar.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Building-Class/Task/BICtlTaskParse.h"

namespace building {
namespace {

// Writes the label twice, to the lap log and to the module bus; enterMap's own laps go to the lap
// log alone.
void lap(const char* label) {
    DefineVar::logLap(label);
    ModuleBusMgr::getInstance()->getModuleBus()->reportLog(label);
}

}  // namespace

BuildingMgr* BuildingMgr::getInstance() {
    static BuildingMgr instance;
    return &instance;
}

void BuildingMgr::init(MapIdx mapIdx) {
    lap("BuildingMgr::init-1");
    CtlMapParse::getInstance()->parseMap(mapIdx);
    CtlTaskParse::getInstance()->parseTask(mapIdx);
    MapGrids::getInstance()->parseGrids(mapIdx);
    lap("BuildingMgr::init-2");
}

LyMap* BuildingMgr::enterMap(MapIdx mapIdx) {
    DefineVar::logLap("enterMap-1");
    // Must precede the screen, so that the parsers already hold this index's data while it is
    // built.
    init(mapIdx);
    DefineVar::logLap("enterMap-2");
    LyMap* screen = LyMap::Layer();
    DefineVar::logLap("enterMap-3");
    return screen;
}

}  // namespace building
