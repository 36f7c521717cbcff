/*
 * Wraps an interval action in the exponential out curve, which has covered about 97% (1 - 2^-5) at
 * half time.
 */
#include "engine/actions/EaseExponentialOut.h"

#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/TweenFunction.h"

namespace engine {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    auto* ease = new EaseExponentialOut();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseExponentialOut* EaseExponentialOut::clone() const { return create(inner_->clone()); }

// The slow end becomes a slow start when played backwards, hence the In easing around the reversed
// action.
ActionEase* EaseExponentialOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseExponentialIn::create(back) : nullptr;
}

float EaseExponentialOut::ease(float t) const { return tweenfunc::expoEaseOut(t); }

}  // namespace engine
