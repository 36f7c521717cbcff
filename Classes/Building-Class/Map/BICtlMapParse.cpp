#include "Building-Class/Map/BICtlMapParse.h"

namespace building {

CtlMapParse* CtlMapParse::getInstance() {
    static CtlMapParse instance;
    return &instance;
}

void CtlMapParse::parseMap(MapIdx mapIdx) {
    if (mapIdx == mapIdx_) return;
    mapIdx_ = mapIdx;
}

}  // namespace building
