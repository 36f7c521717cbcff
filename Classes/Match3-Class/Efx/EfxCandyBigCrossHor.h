#pragma once
// Effect type 10: a bomb swapped with a horizontal stripe clears a band of three rows.
#include "Match3-Class/Efx/EfxCandyBigCross.h"

class EfxCandyBigCrossHor : public EfxCandyBigCross {
public:
    EfxCandyBigCrossHor();
};
