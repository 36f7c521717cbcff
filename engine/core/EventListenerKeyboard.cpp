/*
 * Turns one keyboard event into a call of the press or the release callback, chosen by the event's
 * pressed flag.
 */
#include "engine/core/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

void EventListenerKeyboard::handle(Event* event) {
    auto* key = static_cast<EventKeyboard*>(event);
    const Callback& callback = key->isPressed() ? onKeyPressed : onKeyReleased;
    // checkAvailable asks for just one of the two, so the chosen callback may be empty: a listener
    // with only onKeyPressed ignores releases.
    if (callback) callback(key->getKeyCode(), event);
}

}  // namespace engine
