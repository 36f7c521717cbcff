#pragma once
// Effect types 3, 5, 6 and 7: the X flyer, alone or carrying a stripe or a bomb.
#include "Match3-Class/Efx/EfxCandyCombo.h"

class EfxCandyX : public EfxCandyCombo {
public:
    EfxCandyX() = default;
};
