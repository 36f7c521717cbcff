#include "Match3-Class/Tile/TileObjPuzzle.h"

void TileObjPuzzle::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_PUZZLE;
    placeInCandyLayer(101);
}

