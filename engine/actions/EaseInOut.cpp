/*
 * Eases an interval action at both ends with a power curve; at rate 2, a quarter of the time
 * covers 0.125 of the way.
 */
#include "engine/actions/EaseInOut.h"

#include "engine/actions/TweenFunction.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseInOut();
    if (!ease->initWithAction(action, rate)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }

ActionEase* EaseInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    // The two halves mirror each other, so the rate is kept, not inverted.
    return back ? EaseInOut::create(back, rate_) : nullptr;
}

float EaseInOut::ease(float t) const { return tweenfunc::easeInOut(t, rate_); }

void EaseInOut::update(float t) {
    // The rate is captured by value and stays fixed for the step.
    updateWith(t, [rate = rate_](float p) { return tweenfunc::easeInOut(p, rate); });
}

}  // namespace engine
