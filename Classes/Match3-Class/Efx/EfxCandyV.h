#pragma once
// Effect type 2: the column sweep of a cleared vertical stripe.
#include "Match3-Class/Efx/EfxCandySweep.h"

class EfxCandyV : public EfxCandySweep {
public:
    EfxCandyV();
};
