/*
 * Runs an interval action's progress through the bounce-in curve, and pairs with EaseBounceOut
 * when reversed.
 */
#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/TweenFunction.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    auto* ease = new EaseBounceIn();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

// The inner action is cloned as well, so the copy and the original never step one shared action.
EaseBounceIn* EaseBounceIn::clone() const { return create(inner_->clone()); }

ActionEase* EaseBounceIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBounceOut::create(back) : nullptr;
}

float EaseBounceIn::ease(float t) const { return tweenfunc::bounceEaseIn(t); }

}  // namespace engine
