/*
 * Runs an interval action's progress through the elastic-in-out curve; clones and reverses keep
 * both the class and the period.
 */
#include "engine/actions/EaseElasticInOut.h"

#include "engine/actions/TweenFunction.h"

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    auto* ease = new EaseElasticInOut();
    if (!ease->initWithAction(action, period)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseElasticInOut* EaseElasticInOut::clone() const { return create(inner_->clone(), period_); }

ActionEase* EaseElasticInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseElasticInOut::create(back, period_) : nullptr;
}

// The period is read on every call, so setPeriod() changes the curve from the next evaluation,
// even midway.
float EaseElasticInOut::ease(float t) const { return tweenfunc::elasticEaseInOut(t, period_); }

}  // namespace engine
