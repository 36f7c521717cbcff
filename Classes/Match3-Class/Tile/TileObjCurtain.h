#pragma once
// A curtain over a region of cells, which hides their pieces until it opens.
#include "Match3-Class/Tile/TileObj.h"

class TileObjCurtain : public TileObj {
public:
    TileObjCurtain() = default;

    void objInit(const engine::Vec2& logicPos, int data) override;
    // A curtain cell never joins a match.
    bool canMergeBase() override { return false; }
};
