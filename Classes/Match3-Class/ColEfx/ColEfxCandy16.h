#pragma once
// The flight of a pearl (goal kind 18): its bubble bursts, the picture waits, then flies to the
// counter in a time by distance bands with its "init" timeline stretched over the move; the
// longer flights draw above the shorter ones.
#include "Match3-Class/ColEfx/ColEfx.h"

class ColEfxCandy16 : public ColEfx {
public:
    ColEfxCandy16() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;

    static float flightSeconds(float distance);
};
