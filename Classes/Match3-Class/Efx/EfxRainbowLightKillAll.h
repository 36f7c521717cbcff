#pragma once
// Effect type 17: two rainbows swapped together.
#include "Match3-Class/Efx/EfxCandyCombo.h"

class EfxRainbowLightKillAll : public EfxCandyCombo {
public:
    EfxRainbowLightKillAll() = default;
};
