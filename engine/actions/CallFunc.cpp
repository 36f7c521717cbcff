/*
 * Calls a stored function on every update, whatever the progress; an empty function is skipped,
 * and a clone gets a copy.
 */
#include "engine/actions/CallFunc.h"

#include <utility>

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->function_ = std::move(function);
    action->autorelease();
    return action;
}

CallFunc* CallFunc::clone() const { return create(function_); }

void CallFunc::update(float t) {
    (void)t;
    if (function_) function_();
}

}  // namespace engine
