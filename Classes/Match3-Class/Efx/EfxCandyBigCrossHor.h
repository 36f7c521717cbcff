#pragma once
// Effect type 10: a bomb swapped with a horizontal stripe.
#include "Match3-Class/Efx/EfxCandyCombo.h"

class EfxCandyBigCrossHor : public EfxCandyCombo {
public:
    EfxCandyBigCrossHor() = default;
};
