/*
 * Interpolates each axis on its own from the scale read at the start to an end scale. The given
 * factors are kept apart from the ends, because a subclass may replace the ends after each start
 * while clone() still needs the values given at creation.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    givenX_ = scaleX;
    givenY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, givenX_, givenY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // Set again at every start, so a restarted action has the same goal from a new start scale.
    endX_ = givenX_;
    endY_ = givenY_;
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(interpolation::lerp(startX_, endX_, t));
    target_->setScaleY(interpolation::lerp(startY_, endY_, t));
}

}  // namespace engine
