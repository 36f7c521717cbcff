#pragma once
// A cubic Bezier move to absolute points that also turns its target to face the way it travels:
// after each step the rotation is 90 - atan2(dy, dx) in degrees, so a target moving straight up
// has rotation 0 and one moving right has rotation 90.
#include "engine/actions/BezierTo.h"

class ColBezierTo : public engine::BezierTo {
public:
    // Autoreleased; null when the Bezier action cannot be set up.
    static ColBezierTo* create(float duration, const engine::BezierConfig& config);

    ColBezierTo* clone() const override;
    void update(float t) override;

protected:
    ColBezierTo() = default;
};
