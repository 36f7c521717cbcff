/*
 * Eases an interval action out with the exponent 1/rate, so rate 2 gives 0.5 at a quarter of the
 * time.
 */
#include "engine/actions/EaseOut.h"

#include "engine/actions/TweenFunction.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    if (!ease->initWithAction(action, rate)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }

ActionEase* EaseOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    // Inverting the rate turns t^(1/2) into t^2 for rate 2.
    return back ? EaseOut::create(back, 1.0f / rate_) : nullptr;
}

float EaseOut::ease(float t) const { return tweenfunc::easeOut(t, rate_); }

// Same curve as ease(), with the rate copied into the lambda for the step.
void EaseOut::update(float t) {
    updateWith(t, [rate = rate_](float p) { return tweenfunc::easeOut(p, rate); });
}

}  // namespace engine
