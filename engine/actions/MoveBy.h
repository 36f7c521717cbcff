#pragma once
// Moves the target by a fixed offset from where it stands when the action starts.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy() = default;
    bool initWithDuration(float duration, const Vec2& delta);

    Vec2 delta_;
    Vec2 startPosition_;
    Vec2 endPosition_;
};

}  // namespace engine
