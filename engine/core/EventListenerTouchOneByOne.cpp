/*
 * Creates and copies one-by-one touch listeners and answers whether a listener holds a touch,
 * reading claimedTouches_ without changing it.
 */
#include "engine/core/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    // claimedTouches_ is not copied: a clone made while a finger is down starts without that
    // claim.
    copy->swallowTouches_ = swallowTouches_;
    return copy;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    // Compares pointers, so a touch matches only as the same object, not by equal id or position.
    return std::find(claimedTouches_.begin(), claimedTouches_.end(), touch) != claimedTouches_.end();
}

}  // namespace engine
