#pragma once
// Effect type 11: a bomb swapped with a vertical stripe.
#include "Match3-Class/Efx/EfxCandyCombo.h"

class EfxCandyBigCrossVer : public EfxCandyCombo {
public:
    EfxCandyBigCrossVer() = default;
};
