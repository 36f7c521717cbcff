#pragma once
// The flight of a fire (goal kind 31): its picture flies the doughnut's curved path, turning to
// face its way, in whole seconds that grow with the fires of its goal already in the air.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandyFire : public ColEfx {
public:
    ColEfxCandyFire() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;

    // Seconds of the flight with t fires of the goal in the air.
    static float flightSeconds(float inAir);
};
