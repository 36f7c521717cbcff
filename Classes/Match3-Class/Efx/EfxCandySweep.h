#pragma once
// What the row sweep (EfxCandyH) and the column sweep (EfxCandyV) share: from the cleared stripe's
// cell they reach one cell further to both sides every step interval (1/12 s), hitting each cell
// and nudging the pieces beside the swept line away from it and back, until both ends are past
// the board's used rectangle. The origin itself is never hit. A beam animation, a board shake and
// particles at the beam's two heads go with it.
#include <string>

#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/UI/LyGameDefine.h"

class QCoreLayer;

class EfxCandySweep : public EfxCandyDie {
public:
    // The swept line and what differs between the two sweeps.
    struct Axis {
        engine::Vec2 along;       // one step along the line
        engine::Vec2 sideBefore;  // the neighbour of a hit cell nudged ...
        engine::Vec2 pushBefore;  // ... by this offset (board points, y up)
        engine::Vec2 sideAfter;
        engine::Vec2 pushAfter;
        const char* layoutPrefix;  // + colour + ".ccbi"
        SHAKE_TYPE shake;
        const char* stepKey;
        const char* inCopyKey;
        const char* outKey;
        const char* particleKey;
        const char* addEfxKey;
    };

    void start(const engine::Vec2& cell, CANDY_COLOR color) override;

    int getDistance() const { return distance_; }
    QCoreLayer* getBeamLayer() const { return beam_; }

protected:
    explicit EfxCandySweep(const Axis& axis) : axis_(axis) {}

private:
    void buildVisuals();
    void shakeBoard();
    void step();
    // Hits the cell at the signed distance from the origin; false when it lies past the bounds.
    bool hitAt(int signedDistance, int low, int high);
    void nudge(const engine::Vec2& cell, const engine::Vec2& offset);
    void nudgeSides(const engine::Vec2& cell);

    const Axis& axis_;
    QCoreLayer* beam_ = nullptr;
    int distance_ = 1;
};
