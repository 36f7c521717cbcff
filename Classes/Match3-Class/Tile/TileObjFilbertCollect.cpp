#include "Match3-Class/Tile/TileObjFilbertCollect.h"

void TileObjFilbertCollect::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_FILBERT_COLLECT;
    placeInStaticLayer();
}

