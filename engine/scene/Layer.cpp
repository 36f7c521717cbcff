/*
 * Wires a layer to the event dispatcher. Each listener pointer is both the registration and the
 * enabled flag: the setters compare the request with it, create or remove the listener, and leave
 * it null when off. The lambdas forward to virtual methods, so a subclass handles input by
 * overriding them and then enabling touches or keys.
 */
#include "engine/scene/Layer.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    // The anchor point only serves as the pivot for scale and rotation here, since it is ignored
    // for position. An 800x600 layer at (0, 0) pivots on (400, 300), yet its lower-left corner
    // stays at (0, 0) while unscaled.
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // Without this check a second enable would overwrite the pointer and leave the first listener
    // registered with nothing to remove it by.
    if (enabled == isTouchEnabled()) return;
    EventDispatcher* dispatcher = getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(touchListener_);
        touchListener_ = nullptr;
        return;
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(swallowsTouches_);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Layer::setSwallowsTouches(bool swallow) {
    swallowsTouches_ = swallow;
    // With touches off the value is only stored; setTouchEnabled hands it to the next listener it
    // creates.
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == isKeyboardEnabled()) return;
    EventDispatcher* dispatcher = getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(keyboardListener_);
        keyboardListener_ = nullptr;
        return;
    }
    keyboardListener_ = EventListenerKeyboard::create();
    keyboardListener_->onKeyPressed = [this](EventKeyboard::KeyCode k, Event* e) { onKeyPressed(k, e); };
    keyboardListener_->onKeyReleased = [this](EventKeyboard::KeyCode k, Event* e) { onKeyReleased(k, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(keyboardListener_, this);
}

bool Layer::onTouchBegan(Touch*, Event*) { return false; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyPressed(EventKeyboard::KeyCode, Event*) {}
void Layer::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

std::string Layer::getDescription() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "<Layer | Tag = %d>", getTag());
    return buffer;
}

}  // namespace engine
