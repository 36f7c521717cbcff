/*
 * Turns the target by a fixed amount from the rotation read at the start. Each update computes the
 * angle afresh from that start value and the progress, so rounding does not pile up from step to
 * step.
 */
#include "engine/actions/RotateBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* action = new RotateBy();
    action->initWithDuration(duration, deltaAngle);
    action->autorelease();
    return action;
}

bool RotateBy::initWithDuration(float duration, float deltaAngle) {
    deltaAngle_ = deltaAngle;
    return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(duration_, deltaAngle_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -deltaAngle_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startAngle_ = target->getRotation();
}

void RotateBy::update(float t) {
    // From 30 with a delta of 90, t = 0.5 gives 75.
    if (target_) target_->setRotation(interpolation::lerp(startAngle_, startAngle_ + deltaAngle_, t));
}

}  // namespace engine
