/*
 * Moves a node between two positions fixed when the action starts, the end being the start plus
 * the offset.
 */
#include "engine/actions/MoveBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return create(duration_, Vec2{-delta_.x, -delta_.y}); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
    // Fixing the end here means that running the action again moves the target by the offset once
    // more.
    endPosition_ = startPosition_ + delta_;
}

void MoveBy::update(float t) {
    // Sets an absolute position, so a move made by other code between steps is overwritten.
    if (target_) target_->setPosition(interpolation::lerp(startPosition_, endPosition_, t));
}

}  // namespace engine
