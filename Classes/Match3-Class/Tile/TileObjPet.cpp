#include "Match3-Class/Tile/TileObjPet.h"

void TileObjPet::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_PET;
    placeInCandyLayer(10);
}

