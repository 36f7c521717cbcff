/*
 * Derives one state from a control's enabled, highlighted and selected flags and delivers its
 * events to registered actions. Each flag setter recomputes the state and then asks for a layout.
 * Registered actions carry a set of event bits and an id of their own, which the dispatch uses to
 * notice removals made while it runs. One table of events serves both the dispatch and the
 * translation to and from names.
 */
#include "engine/ui/Control.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/base/RefPtr.h"
#include "engine/core/Touch.h"

namespace engine {
namespace {

struct EventName {
    Control::EventType event;
    const char* name;
};

// The order here is the order in which events combined in one send are delivered. An event without
// a row is not sent and has no name.
constexpr EventName kEventNames[] = {
    {Control::EventType::TOUCH_DOWN, "touchDown"},
    {Control::EventType::DRAG_INSIDE, "dragInside"},
    {Control::EventType::DRAG_OUTSIDE, "dragOutside"},
    {Control::EventType::DRAG_ENTER, "dragEnter"},
    {Control::EventType::DRAG_EXIT, "dragExit"},
    {Control::EventType::TOUCH_UP_INSIDE, "touchUpInside"},
    {Control::EventType::TOUCH_UP_OUTSIDE, "touchUpOutside"},
    {Control::EventType::TOUCH_CANCEL, "touchCancel"},
    {Control::EventType::VALUE_CHANGED, "valueChanged"},
};

}  // namespace

Control* Control::create() { return createAutoreleased<Control>(); }

bool Control::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ZERO);
    setContentSize(Size::ZERO);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    updateState();
    return true;
}

// Disabled beats highlighted, which beats selected. The flags stay as they are, so a selected
// control that loses its highlight shows as selected again.
void Control::updateState() {
    if (!enabled_) {
        state_ = State::DISABLED;
    } else if (highlighted_) {
        state_ = State::HIGH_LIGHTED;
    } else if (selected_) {
        state_ = State::SELECTED;
    } else {
        state_ = State::NORMAL;
    }
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    updateState();
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    updateState();
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    updateState();
    needsLayout();
}

// Compares in the control's own space, where its area starts at (0, 0) whatever its position in
// the scene.
bool Control::isTouchInside(Touch* touch) const {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(point);
}

// Starts at the parent, so the control's own visibility is not considered. Without a parent the
// answer is true.
bool Control::hasVisibleParents() const {
    for (const Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    if (!action) return;
    invocations_.push_back({target, std::move(action), events, nextInvocationId_++});
}

// A null target matches every entry. Only the given event bits are cleared: an entry for touchDown
// and valueChanged that loses touchDown stays for valueChanged, and it is erased once no bit is
// left.
void Control::removeTargetWithActionForControlEvents(Ref* target, EventType events) {
    for (auto it = invocations_.begin(); it != invocations_.end();) {
        if (target != nullptr && it->target != target) {
            ++it;
            continue;
        }
        it->events = static_cast<EventType>(static_cast<int>(it->events) & ~static_cast<int>(events));
        it = static_cast<int>(it->events) == 0 ? invocations_.erase(it) : std::next(it);
    }
}

// An action may remove actions or the control itself: the control is kept alive for the whole
// dispatch, and an action removed by an earlier one is not called.
void Control::sendActionsForControlEvents(EventType events) {
    RefPtr<Control> keep(this);
    for (const auto& entry : kEventNames) {
        const EventType event = entry.event;
        if (!hasEvent(events, event)) continue;
        // Actions may change the list, so the loop walks a copy. It is taken anew for each event:
        // an action added during one event is not called for it, but can be for a later one.
        const std::vector<Invocation> snapshot = invocations_;
        for (const auto& invocation : snapshot) {
            if (!hasEvent(invocation.events, event)) continue;
            // Looks for the id, as the same target may be registered more than once, and checks
            // the bit again because a removal may have taken only this event.
            const bool stillThere = std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& i) {
                return i.id == invocation.id && hasEvent(i.events, event);
            });
            if (stillThere) invocation.action(this, event);
        }
    }
}

void Control::bindControlSelector(Ref* target, const std::string& selector, Handler action, EventType events) {
    selectorBindings_.push_back({target, selector, events});
    addTargetWithActionForControlEvents(target, std::move(action), events);
}

// The match is exact, case included. On false the output is left untouched.
bool Control::eventTypeFromName(const std::string& name, EventType& event) {
    for (const auto& entry : kEventNames) {
        if (name == entry.name) {
            event = entry.event;
            return true;
        }
    }
    return false;
}

// Only a single event has a name; a combination matches no row and gives an empty string.
const char* Control::eventTypeName(EventType event) {
    for (const auto& entry : kEventNames) {
        if (entry.event == event) return entry.name;
    }
    return "";
}

std::string Control::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof text, "<Control | Tag = %d>", getTag());
    return text;
}

}  // namespace engine
