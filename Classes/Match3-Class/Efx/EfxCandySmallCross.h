#pragma once
// Effect type 9: two stripes swapped together clear a row and a column.
#include "Match3-Class/Efx/EfxCandyCombo.h"

class EfxCandySmallCross : public EfxCandyCombo {
public:
    EfxCandySmallCross() = default;
};
