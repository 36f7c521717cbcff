#pragma once
// Base of every listener. A listener is registered with the dispatcher either at a fixed priority
// (lower first; 0 is reserved) or at the scene-graph priority of a node (topmost first, called
// between the negative and the positive fixed priorities, and paused while its node is not
// running). The dispatcher retains a registered listener.
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Event;
class Node;

class EventListener : public Ref {
public:
    enum class Type { CUSTOM, TOUCH_ONE_BY_ONE, KEYBOARD, GYROSCOPE };
    using ListenerID = std::string;

    Type getType() const { return type_; }
    const ListenerID& getListenerID() const { return listenerID_; }
    // Whether the callbacks it needs are set.
    virtual bool checkAvailable() const = 0;
    virtual EventListener* clone() const = 0;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    int getFixedPriority() const { return fixedPriority_; }
    Node* getAssociatedNode() const { return node_; }

protected:
    EventListener(Type type, ListenerID listenerID) : type_(type), listenerID_(std::move(listenerID)) {}

    // Calls the callback that matches the event.
    virtual void handle(Event* event) = 0;

private:
    friend class EventDispatcher;

    Type type_;
    ListenerID listenerID_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    int fixedPriority_ = 0;
    Node* node_ = nullptr;
    unsigned long arrival_ = 0;
};

}  // namespace engine
