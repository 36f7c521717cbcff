#pragma once
// Base of touch controls: states (normal, highlighted, disabled, selected) and target-action
// events. A control claims touches at its scene-graph priority and swallows them; subclasses turn
// touches into events (see ControlButton).
//
// Binding from layout files. A layout names, per control, a selector (such as
// "OnClickLayoutButton"), a target (the file's root or the reader's owner) and a mask of events.
// The reader asks the target, when it implements ControlSelectorResolver, for the handler of that
// name, and binds it with bindControlSelector(target, name, handler, events). From then on every
// event in the mask calls handler(control, event). Tests and the game may also call the target's
// handler directly with a control and an event.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Control : public Layer {
public:
    // Bits of an event mask.
    enum class EventType : int {
        TOUCH_DOWN = 1 << 0,        // a touch began inside
        DRAG_INSIDE = 1 << 1,       // a touch moved inside
        DRAG_OUTSIDE = 1 << 2,      // a touch moved outside
        DRAG_ENTER = 1 << 3,        // a touch moved from outside to inside
        DRAG_EXIT = 1 << 4,         // a touch moved from inside to outside
        TOUCH_UP_INSIDE = 1 << 5,   // a touch ended inside
        TOUCH_UP_OUTSIDE = 1 << 6,  // a touch ended outside
        TOUCH_CANCEL = 1 << 7,      // the system cancelled the touch
        VALUE_CHANGED = 1 << 8,     // the control's value changed
    };
    enum class State { NORMAL = 1 << 0, HIGH_LIGHTED = 1 << 1, DISABLED = 1 << 2, SELECTED = 1 << 3 };

    // The action of an event: the control that sent it and the event (one bit).
    using Handler = std::function<void(Ref* sender, EventType event)>;

    // One selector bound from a layout file.
    struct SelectorBinding {
        Ref* target;
        std::string selector;
        EventType events;
    };

    static Control* create();
    Control() = default;
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    State getState() const { return state_; }

    // Whether the touch lies in the control's content rectangle.
    virtual bool isTouchInside(Touch* touch) const;
    // False when any ancestor is hidden.
    bool hasVisibleParents() const;
    // Brings the look up to date with the state (subclasses).
    virtual void needsLayout() {}

    // Calls action(this, event) for each event of the mask that is sent. Targets are not retained.
    void addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    // Removes the target's actions for the events of the mask (every target's when null).
    void removeTargetWithActionForControlEvents(Ref* target, EventType events);
    // Sends each event of the mask, in bit order, to the actions registered for it.
    virtual void sendActionsForControlEvents(EventType events);

    // A handler bound by name, as layout files bind selectors; kept in getSelectorBindings().
    void bindControlSelector(Ref* target, const std::string& selector, Handler action, EventType events);
    const std::vector<SelectorBinding>& getSelectorBindings() const { return selectorBindings_; }

    // The event of a layout-file name ("touchDown", "dragInside", "dragOutside", "dragEnter",
    // "dragExit", "touchUpInside", "touchUpOutside", "touchCancel", "valueChanged"); false for
    // another name.
    static bool eventTypeFromName(const std::string& name, EventType& event);
    static const char* eventTypeName(EventType event);

    std::string getDescription() const override;

protected:
    void updateState();

private:
    struct Invocation {
        Ref* target;
        Handler action;
        EventType events;
        unsigned long id;
    };

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    State state_ = State::NORMAL;
    std::vector<Invocation> invocations_;
    unsigned long nextInvocationId_ = 1;
    std::vector<SelectorBinding> selectorBindings_;
};

constexpr Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool hasEvent(Control::EventType mask, Control::EventType event) {
    return (static_cast<int>(mask) & static_cast<int>(event)) != 0;
}

// Implemented by objects that layout files bind control selectors on (a file's root or owner).
class ControlSelectorResolver {
public:
    virtual ~ControlSelectorResolver() = default;
    // The handler named `selectorName` on `target`, or an empty handler when there is none.
    virtual Control::Handler onResolveControlSelector(Ref* target, const std::string& selectorName) = 0;
};

}  // namespace engine
