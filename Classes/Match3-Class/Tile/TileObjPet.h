#pragma once
// A pet picture spanning several cells, freed when every mask over it has broken.
#include "Match3-Class/Tile/TileObj.h"

class TileObjPet : public TileObj {
public:
    TileObjPet() = default;

    void objInit(const engine::Vec2& logicPos, int data) override;
};
