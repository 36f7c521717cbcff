#pragma once
// Named notifications with an optional object, delivered at once to the observers registered for
// the name, in the order they registered. An observer is a target (any pointer that names who
// listens) with a callback; it stays until removed. Observers added or removed while a post
// runs take effect for the next post.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// An integer carried as a notification's object.
class Integer : public Ref {
public:
    static Integer* create(int value);
    int getValue() const { return value_; }

private:
    explicit Integer(int value) : value_(value) {}
    int value_;
};

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // One observer per target and name: a second registration of the pair is ignored.
    void addObserver(const void* target, Callback callback, const std::string& name);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    void postNotification(const std::string& name, Ref* object = nullptr);

    // Tests: forgets every observer.
    void reset() { observers_.clear(); }

private:
    struct Observer {
        const void* target;
        std::string name;
        Callback callback;
    };
    std::vector<Observer> observers_;
};

}  // namespace engine
