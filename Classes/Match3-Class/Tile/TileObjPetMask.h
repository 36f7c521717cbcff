#pragma once
// Ice over a pet picture: hit layer by layer; the pet is freed when its last mask breaks.
#include "Match3-Class/Tile/TileObj.h"

class TileObjPetMask : public TileObj {
public:
    TileObjPetMask() = default;

    void objInit(const engine::Vec2& logicPos, int data) override;
    // Whether a pet lies under this mask cell.
    bool hasPet() const { return hasPet_ != 0; }

private:
    int hasPet_ = 0;
};
