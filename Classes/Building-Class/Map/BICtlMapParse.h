#pragma once
// The house map description parser. So far it only remembers which map it has loaded; the map
// tables come with the house map. Engine thread only.
#include "Building-Class/Map/BIMapIdx.h"

namespace building {

class CtlMapParse {
public:
    static CtlMapParse* getInstance();

    // Loads the map description of the index unless it is the one already loaded.
    void parseMap(MapIdx mapIdx);
    MapIdx getMapIdx() const { return mapIdx_; }

private:
    CtlMapParse() = default;

    MapIdx mapIdx_ = MAP_IDX_NONE;
};

}  // namespace building
