#pragma once
// Effect type 9: two stripes swapped together clear the whole row and the whole column of the
// first stripe's cell. The stripes meet in the swap animation, a column and a row beam appear, and
// from 0.2 s four arms run out from the centre one cell per step.
#include "Match3-Class/Efx/EfxCandyDie.h"

class EfxCandySmallCross : public EfxCandyDie {
public:
    EfxCandySmallCross() = default;

    void start(const s_candy_mes& first, const s_candy_mes& second) override;

    int getDistance() const { return distance_; }

private:
    void addBeams();
    void step();
    // Hits one arm cell after spreading honey to it from its neighbour nearer the centre.
    void hitArm(const engine::Vec2& cell, const engine::Vec2& honeyFrom);
    void nudge(const engine::Vec2& cell, const engine::Vec2& offset);

    int distance_ = 1;
    s_candy_mes first_{-1, -1, 0, 0, 0};
    s_candy_mes second_{-1, -1, 0, 0, 0};
};
