#pragma once
// Receives every gyroscope reading the device delivers.
#include <functional>

#include "engine/core/EventGyroscope.h"
#include "engine/core/EventListener.h"

namespace engine {

class EventListenerGyroscope : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__gyroscope";
    using Callback = std::function<void(Gyroscope* reading, Event* event)>;

    // Autoreleased.
    static EventListenerGyroscope* create(Callback callback);

    // Always available, even without a callback.
    bool checkAvailable() const override { return true; }
    // Carries the same callback.
    EventListenerGyroscope* clone() const override;

protected:
    explicit EventListenerGyroscope(Callback callback);
    void handle(Event* event) override;

private:
    Callback callback_;
};

}  // namespace engine
