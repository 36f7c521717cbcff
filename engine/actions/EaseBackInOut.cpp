/*
 * Runs an interval action's progress through the back-in-out curve, which stays the same class
 * when reversed.
 */
#include "engine/actions/EaseBackInOut.h"

#include "engine/actions/TweenFunction.h"

namespace engine {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    auto* ease = new EaseBackInOut();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBackInOut* EaseBackInOut::clone() const { return create(inner_->clone()); }

// Both ends of the curve pull past their value, so only the inner action has to turn round.
ActionEase* EaseBackInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBackInOut::create(back) : nullptr;
}

float EaseBackInOut::ease(float t) const { return tweenfunc::backEaseInOut(t); }

}  // namespace engine
