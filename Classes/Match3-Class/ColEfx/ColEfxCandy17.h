#pragma once
// The flight of an ice cube or a framed box (goal kind 21): the picture waits, then flies straight
// to the counter with a glow trail, in a time by distance bands, and plays its landing motion
// there.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy17 : public ColEfx {
public:
    ColEfxCandy17() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;

    static float flightSeconds(float distance);
};
