#pragma once
// The entry of the house map: loads the map's data (description, task table, grid) and builds the
// map screen. Each parser skips an index it already holds, so after the launch scene's preload
// steps only the laps are logged. Engine thread only.
#include "Building-Class/Map/BIMapIdx.h"

namespace building {

class LyMap;

class BuildingMgr {
public:
    static BuildingMgr* getInstance();

    void init(MapIdx mapIdx);
    // A new map screen, unparented; the caller adds it (tag 1987) and keeps no other reference.
    LyMap* enterMap(MapIdx mapIdx);

private:
    BuildingMgr() = default;
};

}  // namespace building
