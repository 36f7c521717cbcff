#pragma once
// One cell of the road the horse piece walks.
#include "Match3-Class/Tile/TileObj.h"

class TileObjHorseRoad : public TileObj {
public:
    TileObjHorseRoad() = default;

    void objInit(const engine::Vec2& logicPos, int data) override;
    // Lights the road when the horse walks it.
    void playHorseRoadLight() {}
};
