#include "Match3-Class/Tile/TileObjHorseRoad.h"

void TileObjHorseRoad::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_HORSE_ROAD;
    placeInCandyLayer(20);
}

