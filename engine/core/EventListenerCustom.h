/*
 * Ties one callback to one event name, which is stored as the base class's listener ID, so
 * getEventName and getListenerID return the same string.
 */
#pragma once
// Listens for custom events of one name.
#include <functional>
#include <string>

#include "engine/core/EventCustom.h"
#include "engine/core/EventListener.h"

namespace engine {

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    // Autoreleased.
    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    const std::string& getEventName() const { return getListenerID(); }
    bool checkAvailable() const override { return static_cast<bool>(callback_); }
    EventListenerCustom* clone() const override;

protected:
    EventListenerCustom(const std::string& eventName, Callback callback);
    void handle(Event* event) override;

private:
    // No method here replaces it, so checkAvailable keeps the answer it had at creation.
    Callback callback_;
};

}  // namespace engine
