/*
 * Picks the turn once, at the start, from the target's rotation at that moment; updates then only
 * scale it by the progress.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = new RotateTo();
    action->initWithDuration(duration, angle);
    action->autorelease();
    return action;
}

bool RotateTo::initWithDuration(float duration, float angle) {
    endAngle_ = angle;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const { return create(duration_, endAngle_); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startAngle_ = target->getRotation();
    // From 350 to 10 the difference is -340, below -180, so the turn becomes 20.
    float turn = std::fmod(endAngle_ - startAngle_, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    turn_ = turn;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // startAngle_ + turn_ can be whole turns away from endAngle_, here 370 against 10.
    target_->setRotation(t == 1.0f ? endAngle_ : startAngle_ + turn_ * t);
}

}  // namespace engine
