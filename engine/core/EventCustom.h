#pragma once
// A named event with an optional user-data pointer; the pointer is only valid during dispatch.
#include <string>

#include "engine/core/Event.h"

namespace engine {

class EventCustom : public Event {
public:
    explicit EventCustom(std::string eventName)
        : Event(Type::CUSTOM), ownName_(std::move(eventName)), name_(&ownName_) {}

    const std::string& getEventName() const { return *name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    friend class EventDispatcher;
    // The dispatcher's event for a name its caller holds for the whole dispatch: not copied.
    struct BorrowedName {};
    EventCustom(BorrowedName, const std::string& eventName) : Event(Type::CUSTOM), name_(&eventName) {}

    std::string ownName_;
    const std::string* name_;
    void* userData_ = nullptr;
};

}  // namespace engine
