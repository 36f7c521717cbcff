#pragma once
// The flight of a sealed chest (goal kind 14): the chest opens where it stood, flies up to the
// counter in 0.53 s and rests there 0.4 s; a glow joins it just after the start.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy25 : public ColEfx {
public:
    static constexpr float kMoveSeconds = 0.53333336f;
    static constexpr float kRestSeconds = 0.4f;

    ColEfxCandy25() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;
};
