#pragma once
// Ice over a pet picture: one or two layers, hit layer by layer. When the last layer breaks it
// tells the pets ("EVENT_CHECK_REMOVE_PET" with its cell), and a pet whose cells are all unmasked
// is freed.
#include <string>

#include "Match3-Class/Tile/TileObj.h"

namespace engine {
class Sprite;
}

inline constexpr const char* EVENT_CHECK_REMOVE_PET = "EVENT_CHECK_REMOVE_PET";

class TileObjPetMask : public TileObj {
public:
    TileObjPetMask() = default;

    // data is tile-word bits 27-28: bit 0 two layers, bit 1 a pet lies under this cell.
    void objInit(const engine::Vec2& logicPos, int data) override;
    bool beat() override;
    int getTileObjData() override { return layers_; }
    // Whether a pet lies under this mask cell.
    bool hasPet() const { return hasPet_ != 0; }

    // The sprite frame shown for that many layers.
    std::string frameName() const;

private:
    void playBreakEffect();

    Recorded<int> layers_{recordStamp_, 0};
    int hasPet_ = 0;
    engine::Sprite* sprite_ = nullptr;  // child of the mask
};
