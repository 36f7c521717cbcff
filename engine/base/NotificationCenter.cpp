/*
 * Keeps observers in one vector in registration order and finds them by linear scan, matching the
 * target's address and the name. Posting works on a copy of the matching entries, so callbacks can
 * change the vector freely. No lock guards it.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

// The pool takes over the creation reference, so a caller that keeps the Integer past the pool's
// drain must retain it.
Integer* Integer::create(int value) {
    auto* integer = new Integer(value);
    integer->autorelease();
    return integer;
}

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter center;
    return &center;
}

// The target is compared by address and never dereferenced here. It may listen to several names,
// each with its own callback.
void NotificationCenter::addObserver(const void* target, Callback callback, const std::string& name) {
    const bool known = std::any_of(observers_.begin(), observers_.end(), [&](const Observer& observer) {
        return observer.target == target && observer.name == name;
    });
    if (!known) observers_.push_back(Observer{target, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    std::erase_if(observers_, [&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* target) {
    std::erase_if(observers_, [&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // A copy: callbacks may add or remove observers, and the object must outlive them all.
    std::vector<Observer> current;
    for (const Observer& observer : observers_) {
        if (observer.name == name) current.push_back(observer);
    }
    if (object != nullptr) object->retain();
    for (const Observer& observer : current) observer.callback(object);
    if (object != nullptr) object->release();
}

}  // namespace engine
