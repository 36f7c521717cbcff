#include "Match3-Class/Tile/TileObjPetMask.h"

void TileObjPetMask::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_PET_MASK;
    hasPet_ = (data >> 1) & 1;
    placeInCandyLayer(20);
}

