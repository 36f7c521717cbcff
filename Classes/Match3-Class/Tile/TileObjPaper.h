#pragma once
// Paper on a tile: hit layer by layer, each layer counting for the paper goal.
#include "Match3-Class/Tile/TileObj.h"

class TileObjPaper : public TileObj {
public:
    TileObjPaper() = default;

    void objInit(const engine::Vec2& logicPos, int data) override;
};
