#pragma once
// Base of the events the dispatcher delivers. A listener may stop an event so that the listeners
// after it do not see it.
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM, GYROSCOPE };

    explicit Event(Type type) : type_(type) {}

    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the scene-graph listener being called; null for fixed-priority listeners.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* target) { currentTarget_ = target; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

}  // namespace engine
