#pragma once
// Moves the target along a cubic Bezier path given by absolute points.
#include "engine/actions/BezierBy.h"

namespace engine {

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    BezierTo() = default;
    bool initWithDuration(float duration, const BezierConfig& config);

    BezierConfig absoluteConfig_;
};

}  // namespace engine
