/*
 * Turns touches into control events and shows a press by growing. onTouchBegan claims the touch
 * and sets pushed_; the move handler then follows the finger in and out, and an end or cancel
 * clears pushed_ and the highlight before the last event goes out, so listeners find the button at
 * rest. The highlight doubles as the memory of whether the finger was inside at the last move.
 */
#include "Common/Engine/EXControlButton.h"

#include <new>

#include "engine/actions/ScaleTo.h"

using EventType = engine::Control::EventType;

EXControlButton* EXControlButton::create() {
    auto* button = new (std::nothrow) EXControlButton();
    if (button != nullptr && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool EXControlButton::init() {
    if (!Control::init()) return false;
    pushed_ = false;
    setPreferredSize(engine::Size::ZERO);
    zoomOnTouchDown_ = true;
    scaleRatio_ = 1.1f;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    setColor(engine::Color3B::WHITE);
    setOpacity(255);
    needsLayout();
    return true;
}

void EXControlButton::setPreferredSize(const engine::Size& size) {
    preferredSize_ = size;
    setContentSize(size);
    needsLayout();
}

void EXControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    // Stopped by its tag, so that an unfinished zoom does not pull against the new one. With
    // zooming switched off, the button keeps the scale it has at this moment.
    stopActionByTag(kZoomActionTag);
    needsLayout();
    if (!zoomOnTouchDown_) return;
    // Read after the base call, so that it sees the new state. A disabled or selected button goes
    // to 1 even when highlighted.
    const float scale = isEnabled() && isHighlighted() && !isSelected() ? scaleRatio_ : 1.0f;
    engine::Action* zoom = engine::ScaleTo::create(kZoomSeconds, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

bool EXControlButton::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void EXControlButton::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // A button disabled or selected in mid-touch loses its highlight and sends no drag events.
    if (!isEnabled() || !pushed_ || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // Crossing the edge is reported once, staying on one side with each move: sliding out gives
    // DRAG_EXIT, then DRAG_OUTSIDE; coming back gives DRAG_ENTER, then DRAG_INSIDE.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void EXControlButton::onTouchEnded(engine::Touch* touch, engine::Event*) {
    pushed_ = false;
    setHighlighted(false);
    // Judged by where the finger lifts, not by the highlight, which is already off here.
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
}

void EXControlButton::onTouchCancelled(engine::Touch*, engine::Event*) {
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}
