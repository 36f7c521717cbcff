#pragma once
// Moves the target to an absolute position.
#include "engine/actions/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    MoveTo() = default;
    bool initWithDuration(float duration, const Vec2& position);

    Vec2 endTarget_;
};

}  // namespace engine
