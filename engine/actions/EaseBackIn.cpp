/*
 * Runs an interval action's progress through the back-in curve, and pairs with EaseBackOut when
 * reversed.
 */
#include "engine/actions/EaseBackIn.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/TweenFunction.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    auto* ease = new EaseBackIn();
    // When init fails the object has not been autoreleased yet, so nothing else will free it.
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBackIn* EaseBackIn::clone() const { return create(inner_->clone()); }

ActionEase* EaseBackIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBackOut::create(back) : nullptr;
}

float EaseBackIn::ease(float t) const { return tweenfunc::backEaseIn(t); }

}  // namespace engine
