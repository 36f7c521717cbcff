#include "Match3-Class/Tile/TileObjPaper.h"

void TileObjPaper::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_PAPER;
    placeInCandyLayer(20);
}

