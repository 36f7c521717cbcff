#pragma once
// Effect types 13 to 16: a rainbow swapped with a plain candy, a bomb, an X or a stripe.
#include "Match3-Class/Efx/EfxCandyCombo.h"

class EfxRainbowLight : public EfxCandyCombo {
public:
    EfxRainbowLight() = default;
};
