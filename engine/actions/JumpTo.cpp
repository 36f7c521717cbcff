/*
 * Turns JumpBy into a jump to a fixed point by working out the offset at the start.
 */
#include "engine/actions/JumpTo.h"

#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo();
    action->initWithDuration(duration, Vec2{}, height, jumps);
    action->targetPosition_ = position;
    action->autorelease();
    return action;
}

JumpTo* JumpTo::clone() const { return create(duration_, targetPosition_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs the start position that JumpBy has just stored; the end it computed came from the old
    // delta, so it is replaced too.
    delta_ = targetPosition_ - startPosition_;
    endPosition_ = targetPosition_;
}

}  // namespace engine
