#pragma once
// Effect type 11: a bomb swapped with a vertical stripe clears a band of three columns.
#include "Match3-Class/Efx/EfxCandyBigCross.h"

class EfxCandyBigCrossVer : public EfxCandyBigCross {
public:
    EfxCandyBigCrossVer();
};
