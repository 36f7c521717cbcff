#pragma once
// The flight of a penguin (goal kind 8). At its start it raises "EVENT_CANDY11_DROP" with the
// piece's cell, which the penguin exit tile of that cell hears; so far it then flies the general
// flight, and the penguin leaves its controller's on-board count when it lands.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandyFilbert : public ColEfx {
public:
    ColEfxCandyFilbert() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;

protected:
    void onLanded() override;
};
