#include "Building-Class/Map/BIBuildingMgr.h"

#include "engine/base/Log.h"

namespace building {

BuildingMgr* BuildingMgr::getInstance() {
    static BuildingMgr instance;
    return &instance;
}

engine::Layer* BuildingMgr::enterMap(MapIdx idx) {
    engine::Log::format(engine::LogLevel::Info, "BuildingMgr", "map %d: no map screen yet, an empty layer", idx);
    return engine::Layer::create();
}

}  // namespace building
