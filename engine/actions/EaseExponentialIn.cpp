/*
 * Wraps an interval action in the exponential in curve, which has covered only about 3% (2^-5) at
 * half time.
 */
#include "engine/actions/EaseExponentialIn.h"

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/TweenFunction.h"

namespace engine {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    auto* ease = new EaseExponentialIn();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseExponentialIn* EaseExponentialIn::clone() const { return create(inner_->clone()); }

// The mirror image of 2^(10(t - 1)) is 1 - 2^(-10t), so the reverse is an Out easing.
ActionEase* EaseExponentialIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseExponentialOut::create(back) : nullptr;
}

float EaseExponentialIn::ease(float t) const { return tweenfunc::expoEaseIn(t); }

}  // namespace engine
