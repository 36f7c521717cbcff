/*
 * Runs an interval action's progress through the elastic-in curve with an adjustable period, and
 * pairs with EaseElasticOut when reversed.
 */
#include "engine/actions/EaseElasticIn.h"

#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/TweenFunction.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    auto* ease = new EaseElasticIn();
    if (!ease->initWithAction(action, period)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

// The period is passed on explicitly: without it, a copy of an ease set to 0.5 would fall back to
// 0.3.
EaseElasticIn* EaseElasticIn::clone() const { return create(inner_->clone(), period_); }

ActionEase* EaseElasticIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseElasticOut::create(back, period_) : nullptr;
}

float EaseElasticIn::ease(float t) const { return tweenfunc::elasticEaseIn(t, period_); }

}  // namespace engine
