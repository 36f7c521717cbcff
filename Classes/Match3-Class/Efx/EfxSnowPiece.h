#pragma once
// What every snow piece shares: an empty sprite that shows a snow-flake frame animation from the
// node pool with additive blending, spinning by whole random degrees. Random whole numbers come
// from the engine's shared generator, both bounds included.
#include "engine/scene/Sprite.h"

class EfxSnowPiece : public engine::Sprite {
public:
    static int32_t randomWhole(int32_t low, int32_t high);

    float getSpin() const { return spin_; }

protected:
    EfxSnowPiece() = default;
    // Additive blending and the snow-flake animation.
    void showSnow();
    void spinBy(float degrees);

    float spin_ = 0.5f;
};
