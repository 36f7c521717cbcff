#pragma once
// The one way to make a clearing effect: the class of the effect type (1 to 17), marked for
// automatic release and already placed on its layer (the bomb blast on the board's piece layer at
// z-order 900, the rainbow light at 11 and the kill-all at 12 on the level scene's main effect
// layer, every other effect there at 8). The caller sets what applies, then calls one start.
#include "Match3-Class/Efx/EfxDefine.h"

class EfxCandyDie;

class EfxCandyDieFactory {
public:
    static constexpr int kBombZOrder = 900;

    // Null for a type outside 1 to 17, and (logged) when there is no layer to put it on.
    static EfxCandyDie* create(EFX_TYPE type);
};
