/*
 * Wraps an interval action in a quarter sine curve that starts slowly.
 */
#include "engine/actions/EaseSineIn.h"

#include "engine/actions/EaseSineOut.h"
#include "engine/actions/TweenFunction.h"

namespace engine {

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    auto* ease = new EaseSineIn();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseSineIn* EaseSineIn::clone() const { return create(inner_->clone()); }

// Backwards, the slow start becomes a slow end, so the reversed action is wrapped in the Out
// easing.
ActionEase* EaseSineIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseSineOut::create(back) : nullptr;
}

float EaseSineIn::ease(float t) const { return tweenfunc::sineEaseIn(t); }

}  // namespace engine
