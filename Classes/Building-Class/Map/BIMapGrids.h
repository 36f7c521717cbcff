#pragma once
// The house map's grid (cell size and the items per grid cell). So far it only remembers which
// map it has loaded; the grid file comes with the house map. Engine thread only.
#include "Building-Class/Map/BIMapIdx.h"

namespace building {

class MapGrids {
public:
    static MapGrids* getInstance();

    // Reads the map's grid file unless that map is the one already loaded.
    void parseGrids(MapIdx mapIdx);
    MapIdx getMapIdx() const { return mapIdx_; }

private:
    MapGrids() = default;

    MapIdx mapIdx_ = MAP_IDX_NONE;
};

}  // namespace building
