/*
 * Runs an interval action's progress through the bounce-out curve, and pairs with EaseBounceIn
 * when reversed.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/TweenFunction.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    auto* ease = new EaseBounceOut();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

EaseBounceOut* EaseBounceOut::clone() const { return create(inner_->clone()); }

// Played backwards, bounces at the end come at the start, so the reversed action gets the in form.
ActionEase* EaseBounceOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBounceIn::create(back) : nullptr;
}

float EaseBounceOut::ease(float t) const { return tweenfunc::bounceEaseOut(t); }

}  // namespace engine
