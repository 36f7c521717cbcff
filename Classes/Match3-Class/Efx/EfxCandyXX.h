#pragma once
// Effect type 8: two X specials swapped together.
#include "Match3-Class/Efx/EfxCandyCombo.h"

class EfxCandyXX : public EfxCandyCombo {
public:
    EfxCandyXX() = default;
};
