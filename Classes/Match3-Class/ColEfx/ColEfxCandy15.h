#pragma once
// The flight of a lolly head (goal kind 26): the head's own skeleton flies to the counter in a
// time by distance bands (at least 0.55 s). At its start it raises "EVENT_CANDY11_DROP" with the
// piece's cell, which the penguin exit tile of that cell hears.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy15 : public ColEfx {
public:
    static constexpr float kMinSeconds = 0.55f;

    ColEfxCandy15() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;

    static float flightSeconds(float distance);
};
