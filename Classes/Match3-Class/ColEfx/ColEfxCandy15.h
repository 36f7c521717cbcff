#pragma once
// The flight of a lolly head (goal kind 26). At its start it raises "EVENT_CANDY11_DROP" with the
// piece's cell, which the penguin exit tile of that cell hears; so far it then flies the general
// flight.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy15 : public ColEfx {
public:
    ColEfxCandy15() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;
};
