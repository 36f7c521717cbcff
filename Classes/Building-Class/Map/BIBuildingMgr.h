#pragma once
// The entry point of the house map: builds the map screen for the app shell, which adds it to its
// scene with tag 1987. The map screen itself is not built yet: enterMap gives an empty layer in
// its place.
#include "Building-Class/Map/BIMapIdx.h"
#include "engine/scene/Layer.h"

namespace building {

class BuildingMgr {
public:
    static BuildingMgr* getInstance();

    // A new map screen for the map, autoreleased; the caller adds it to its scene.
    engine::Layer* enterMap(MapIdx idx);

private:
    BuildingMgr() = default;
};

}  // namespace building
