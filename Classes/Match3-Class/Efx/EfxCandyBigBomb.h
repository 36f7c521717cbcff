#pragma once
// Effect type 12: two bombs swapped together.
#include "Match3-Class/Efx/EfxCandyCombo.h"

class EfxCandyBigBomb : public EfxCandyCombo {
public:
    EfxCandyBigBomb() = default;
};
