#pragma once
// The flight of a bird freed from its nest (goal kind 27): the bird itself takes off from where it
// sat and flies to the counter.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy30 : public ColEfx {
public:
    static constexpr float kWaitSeconds = 0.5f;
    static constexpr float kMoveSeconds = 0.75000006f;
    static constexpr float kRestSeconds = 0.13333334f;

    ColEfxCandy30() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;
};
