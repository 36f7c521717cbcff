/*
 * Wraps an interval action in a half cosine curve, slow at both ends.
 */
#include "engine/actions/EaseSineInOut.h"

#include "engine/actions/TweenFunction.h"

namespace engine {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    auto* ease = new EaseSineInOut();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseSineInOut* EaseSineInOut::clone() const { return create(inner_->clone()); }

// The curve is symmetric about its middle, so the reverse uses the same easing around the reversed
// action.
ActionEase* EaseSineInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseSineInOut::create(back) : nullptr;
}

float EaseSineInOut::ease(float t) const { return tweenfunc::sineEaseInOut(t); }

}  // namespace engine
