/*
 * Runs an interval action's progress through the back-out curve, and pairs with EaseBackIn when
 * reversed.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/EaseBackIn.h"
#include "engine/actions/TweenFunction.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* ease = new EaseBackOut();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }

ActionEase* EaseBackOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    // An inner action without a reverse ends here, before create() would log a null action as an
    // error.
    return back ? EaseBackIn::create(back) : nullptr;
}

float EaseBackOut::ease(float t) const { return tweenfunc::backEaseOut(t); }

}  // namespace engine
