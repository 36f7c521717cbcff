#pragma once
// Rotates the target to an absolute angle in degrees (clockwise), turning the short way round.
// The last step sets exactly the given angle.
#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo() = default;
    bool initWithDuration(float duration, float angle);

    float endAngle_ = 0.0f;
    float startAngle_ = 0.0f;
    float turn_ = 0.0f;
};

}  // namespace engine
