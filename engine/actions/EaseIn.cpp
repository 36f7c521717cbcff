/*
 * Eases an interval action in with a power curve whose exponent is the rate.
 */
#include "engine/actions/EaseIn.h"

#include "engine/actions/TweenFunction.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn();
    if (!ease->initWithAction(action, rate)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }

ActionEase* EaseIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    // The inverse exponent: rate 2 gives 0.5, and reversing again restores 2.
    return back ? EaseIn::create(back, 1.0f / rate_) : nullptr;
}

float EaseIn::ease(float t) const { return tweenfunc::easeIn(t, rate_); }

void EaseIn::update(float t) {
    // The lambda holds its own copy of the rate, so a setRate during this step cannot change it.
    updateWith(t, [rate = rate_](float p) { return tweenfunc::easeIn(p, rate); });
}

}  // namespace engine
