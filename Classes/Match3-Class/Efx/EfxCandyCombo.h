#pragma once
// The least form of the combination effects whose own walks come later: started with the records
// of the two swapped pieces, it gives back every record cell its piece has left (the board hit the
// spent specials without letting their deaths release the cells) and removes itself.
#include "Match3-Class/Efx/EfxCandyDie.h"

class EfxCandyCombo : public EfxCandyDie {
public:
    void start(const s_candy_mes& first, const s_candy_mes& second) override;
    // A single start (the X on its own): nothing to walk, the effect just ends.
    void start(const engine::Vec2& cell, CANDY_COLOR color) override;

protected:
    EfxCandyCombo() = default;
};
