#pragma once
// A named event with an optional user-data pointer; the pointer is only valid during dispatch.
#include <string>

#include "engine/core/Event.h"

namespace engine {

class EventCustom : public Event {
public:
    explicit EventCustom(std::string eventName) : Event(Type::CUSTOM), eventName_(std::move(eventName)) {}

    const std::string& getEventName() const { return eventName_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    std::string eventName_;
    void* userData_ = nullptr;
};

}  // namespace engine
