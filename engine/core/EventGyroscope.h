#pragma once
// Carries one gyroscope reading to the gyroscope listeners; the reading lives as long as the event.
#include "engine/core/Event.h"
#include "engine/core/Gyroscope.h"

namespace engine {

class EventGyroscope : public Event {
public:
    EventGyroscope(double x, double y, double z, double timestamp)
        : Event(Type::GYROSCOPE), reading_(x, y, z, timestamp) {}

    Gyroscope* getReading() { return &reading_; }

private:
    Gyroscope reading_;
};

}  // namespace engine
