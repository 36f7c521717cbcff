#pragma once
// One finger at a time. onTouchBegan returns whether the listener claims the touch; only a
// claimed touch is followed by onTouchMoved, onTouchEnded or onTouchCancelled. A swallowing
// listener that claims a touch keeps it from every listener after it.
#include <functional>
#include <vector>

#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_one_by_one";
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using Callback = std::function<void(Touch*, Event*)>;

    // Autoreleased.
    static EventListenerTouchOneByOne* create();

    BeganCallback onTouchBegan;
    Callback onTouchMoved;
    Callback onTouchEnded;
    Callback onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    EventListenerTouchOneByOne* clone() const override;

    bool hasClaimed(const Touch* touch) const;

protected:
    EventListenerTouchOneByOne();
    // Touch routing is the dispatcher's; this is never called.
    void handle(Event*) override {}

private:
    friend class EventDispatcher;

    bool swallowTouches_ = false;
    std::vector<Touch*> claimedTouches_;
};

}  // namespace engine
