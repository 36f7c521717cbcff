#include "Building-Class/Map/BIMapGrids.h"

namespace building {

MapGrids* MapGrids::getInstance() {
    static MapGrids instance;
    return &instance;
}

void MapGrids::parseGrids(MapIdx mapIdx) {
    if (mapIdx == mapIdx_) return;
    mapIdx_ = mapIdx;
}

}  // namespace building
