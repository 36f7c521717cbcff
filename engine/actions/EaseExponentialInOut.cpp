/*
 * Wraps an interval action in an exponential curve that is slow at both ends.
 */
#include "engine/actions/EaseExponentialInOut.h"

#include "engine/actions/TweenFunction.h"

namespace engine {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    auto* ease = new EaseExponentialInOut();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseExponentialInOut* EaseExponentialInOut::clone() const { return create(inner_->clone()); }

// Slow ends stay slow ends when played backwards, so the reverse keeps this type and only the
// inner action is turned round.
ActionEase* EaseExponentialInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseExponentialInOut::create(back) : nullptr;
}

float EaseExponentialInOut::ease(float t) const { return tweenfunc::expoEaseInOut(t); }

}  // namespace engine
