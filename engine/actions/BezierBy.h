#pragma once
// Moves the target along a cubic Bezier path whose points are offsets from its position at
// the start. getPreviousPosition() is the position the last step set (the start position
// before the first), for subclasses that look at the direction of travel.
#include "engine/actions/ActionInterval.h"
#include "engine/actions/BezierConfig.h"

namespace engine {

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);

    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    const Vec2& getPreviousPosition() const { return previousPosition_; }

protected:
    BezierBy() = default;
    bool initWithDuration(float duration, const BezierConfig& config);

    // Offsets from the start position, as used by update.
    BezierConfig config_;
    Vec2 startPosition_;
    Vec2 endPosition_;
    Vec2 previousPosition_;
};

}  // namespace engine
