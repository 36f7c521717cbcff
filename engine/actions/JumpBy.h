#pragma once
// Moves the target by an offset along one or more hops: the straight line plus, per hop,
// height * 4p(1 - p) upwards, p being the progress within the hop. The height may be 0 or
// negative (hops that dip).
#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy() = default;
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 startPosition_;
    Vec2 endPosition_;
};

}  // namespace engine
