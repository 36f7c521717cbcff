/*
 * Pairs one phase code with a list holding a single touch, both set at construction.
 */
#pragma once
// A touch phase for one finger.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Touch.h"

namespace engine {

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, Touch* touch) : Event(Type::TOUCH), code_(code), touches_{touch} {}

    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    // Raw pointers, not retained here: the touch must stay alive while the event is in use.
    std::vector<Touch*> touches_;
};

}  // namespace engine
