/*
 * Builds listeners that use the event name as their listener ID and passes a delivered event to
 * the stored callback.
 */
#include "engine/core/EventListenerCustom.h"

namespace engine {

EventListenerCustom::EventListenerCustom(const std::string& eventName, Callback callback)
    : EventListener(Type::CUSTOM, eventName), callback_(std::move(callback)) {}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    auto* listener = new EventListenerCustom(eventName, std::move(callback));
    listener->autorelease();
    return listener;
}

EventListenerCustom* EventListenerCustom::clone() const {
    // Carries the name and callback only: the copy starts enabled and unregistered, whatever the
    // state of this listener.
    return create(getEventName(), callback_);
}

void EventListenerCustom::handle(Event* event) {
    // The cast is unchecked, so the event must be an EventCustom.
    if (callback_) callback_(static_cast<EventCustom*>(event));
}

}  // namespace engine
