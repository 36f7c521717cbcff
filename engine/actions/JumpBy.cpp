/*
 * Moves a node along a straight line with hops on top, computing each position from the start
 * position and not from the previous step.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy();
    action->initWithDuration(duration, delta, height, jumps);
    action->autorelease();
    return action;
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return ActionInterval::initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

JumpBy* JumpBy::reverse() const {
    return create(duration_, Vec2{-delta_.x, -delta_.y}, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
    endPosition_ = startPosition_ + delta_;
}

void JumpBy::update(float t) {
    if (!target_) return;
    if (t == 1.0f) {
        // Set directly, as start + delta * 1 can miss the end by a rounding step.
        target_->setPosition(endPosition_);
        return;
    }
    // Progress within the current hop. With 2 jumps, t = 0.25 gives 0.5, the top, where the lift
    // equals the height; t = 0.5 gives 0, back on the line.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = height_ * 4.0f * hop * (1.0f - hop);
    target_->setPosition(
        Vec2{startPosition_.x + delta_.x * t, startPosition_.y + delta_.y * t + lift});
}

}  // namespace engine
