/*
 * Carries a setter with its value as an action; clone() makes a new autoreleased action from
 * copies of both.
 */
#include "engine/layout/TimelineSetProperty.h"

namespace engine {

TimelineSetProperty* TimelineSetProperty::create(Setter setter, json11::Json value) {
    auto* action = new TimelineSetProperty(std::move(setter), std::move(value));
    action->autorelease();
    return action;
}

TimelineSetProperty* TimelineSetProperty::clone() const { return create(setter_, value_); }

void TimelineSetProperty::update(float) {
    // With an empty setter or no target, the update does nothing.
    if (setter_ && getTarget() != nullptr) setter_(getTarget(), value_);
}

}  // namespace engine
