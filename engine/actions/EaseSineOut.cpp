/*
 * Wraps an interval action in a quarter sine curve that ends slowly.
 */
#include "engine/actions/EaseSineOut.h"

#include "engine/actions/EaseSineIn.h"
#include "engine/actions/TweenFunction.h"

namespace engine {

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    auto* ease = new EaseSineOut();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseSineOut* EaseSineOut::clone() const { return create(inner_->clone()); }

// Backwards, the slow end becomes a slow start, so the reversed action is wrapped in the In
// easing.
ActionEase* EaseSineOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseSineIn::create(back) : nullptr;
}

float EaseSineOut::ease(float t) const { return tweenfunc::sineEaseOut(t); }

}  // namespace engine
