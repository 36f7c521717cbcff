#pragma once
// Rotates the target by an angle in degrees (clockwise) from where it stands at the start.
#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy() = default;
    bool initWithDuration(float duration, float deltaAngle);

    float deltaAngle_ = 0.0f;
    float startAngle_ = 0.0f;
};

}  // namespace engine
