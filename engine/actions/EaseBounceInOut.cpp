/*
 * Runs an interval action's progress through the bounce-in-out curve, which stays the same class
 * when reversed.
 */
#include "engine/actions/EaseBounceInOut.h"

#include "engine/actions/TweenFunction.h"

namespace engine {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    auto* ease = new EaseBounceInOut();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    // Comes only after init has succeeded: the pool would otherwise later release an object
    // already deleted above.
    ease->autorelease();
    return ease;
}

EaseBounceInOut* EaseBounceInOut::clone() const { return create(inner_->clone()); }

ActionEase* EaseBounceInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBounceInOut::create(back) : nullptr;
}

float EaseBounceInOut::ease(float t) const { return tweenfunc::bounceEaseInOut(t); }

}  // namespace engine
