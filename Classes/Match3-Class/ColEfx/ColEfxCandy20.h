#pragma once
// The flight of a caught turkey (goal kind 23): its own flying skeleton waits 0.6 s, then flies
// straight to the counter in a time by the pearl's distance bands.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy20 : public ColEfx {
public:
    static constexpr float kWaitSeconds = 0.6f;

    ColEfxCandy20() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;
};
