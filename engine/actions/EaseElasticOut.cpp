/*
 * Wraps an interval action so its progress follows the elastic out curve, with the period handed
 * on to clones and reversed copies.
 */
#include "engine/actions/EaseElasticOut.h"

#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/TweenFunction.h"

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* ease = new EaseElasticOut();
    if (!ease->initWithAction(action, period)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }

// Played backwards, the springy end comes first, so the reversed inner action gets the In curve.
ActionEase* EaseElasticOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseElasticIn::create(back, period_) : nullptr;
}

float EaseElasticOut::ease(float t) const { return tweenfunc::elasticEaseOut(t, period_); }

}  // namespace engine
