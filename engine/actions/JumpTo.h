#pragma once
// Jumps the target to an absolute position (see JumpBy for the path).
#include "engine/actions/JumpBy.h"

namespace engine {

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    JumpTo() = default;

    Vec2 targetPosition_;
};

}  // namespace engine
