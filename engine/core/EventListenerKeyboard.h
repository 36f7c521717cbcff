/*
 * Holds two public callbacks that can be set after create(). Keyboard listeners share one listener
 * ID, so a callback must check the key code it gets.
 */
#pragma once
// Key presses and releases; set the callbacks you need.
#include <functional>

#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__keyboard";
    using Callback = std::function<void(EventKeyboard::KeyCode, Event*)>;

    // Autoreleased.
    static EventListenerKeyboard* create();

    Callback onKeyPressed;
    Callback onKeyReleased;

    // Reads the callbacks as they are now: false straight after create(), true once either is set.
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
    EventListenerKeyboard* clone() const override;

protected:
    EventListenerKeyboard();
    void handle(Event* event) override;
};

}  // namespace engine
