/*
 * Drives the percentage of a progress timer between two values; ProgressTo differs only in reading
 * its first value from the timer at the start.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->from_ = fromPercentage;
    action->to_ = toPercentage;
    action->autorelease();
    return action;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

void ProgressFromTo::update(float t) {
    // From 20 to 80, t = 0.25 gives 35. A target of another type fails the cast and is skipped.
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* action = new ProgressTo();
    action->initWithDuration(duration);
    action->to_ = percentage;
    action->autorelease();
    return action;
}

// The start value is not passed on, because the copy reads its own when it starts.
ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->getPercentage();
}

}  // namespace engine
