/*
 * Hands a gyroscope event to one callback, as a pointer to the reading inside the event and the
 * event itself.
 */
#include "engine/core/EventListenerGyroscope.h"

namespace engine {

EventListenerGyroscope::EventListenerGyroscope(Callback callback)
    : EventListener(Type::GYROSCOPE, LISTENER_ID), callback_(std::move(callback)) {}

EventListenerGyroscope* EventListenerGyroscope::create(Callback callback) {
    auto* listener = new EventListenerGyroscope(std::move(callback));
    listener->autorelease();
    return listener;
}

EventListenerGyroscope* EventListenerGyroscope::clone() const { return create(callback_); }

void EventListenerGyroscope::handle(Event* event) {
    // checkAvailable is true even without a callback, so an empty one can get here, and calling it
    // would throw std::bad_function_call.
    if (!callback_) return;
    callback_(static_cast<EventGyroscope*>(event)->getReading(), event);
}

}  // namespace engine
