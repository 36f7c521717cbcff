#pragma once
// The exit at which a filbert piece standing on the cell is collected.
#include "Match3-Class/Tile/TileObj.h"

class TileObjFilbertCollect : public TileObj {
public:
    TileObjFilbertCollect() = default;

    void objInit(const engine::Vec2& logicPos, int data) override;
};
