#pragma once
// One slot of a puzzle region, filled by the pieces the carriers bring.
#include "Match3-Class/Tile/TileObj.h"

class TileObjPuzzle : public TileObj {
public:
    TileObjPuzzle() = default;

    void objInit(const engine::Vec2& logicPos, int data) override;
    // A puzzle cell never joins a match.
    bool canMergeBase() override { return false; }
};
