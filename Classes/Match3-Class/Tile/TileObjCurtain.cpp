#include "Match3-Class/Tile/TileObjCurtain.h"

void TileObjCurtain::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_CURTAIN;
    placeInCandyLayer(101);
}

