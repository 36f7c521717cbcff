#pragma once
// Effect type 1: the row sweep of a cleared horizontal stripe.
#include "Match3-Class/Efx/EfxCandySweep.h"

class EfxCandyH : public EfxCandySweep {
public:
    EfxCandyH();
};
