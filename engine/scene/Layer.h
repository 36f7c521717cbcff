#pragma once
// A full-window node that can take touches and keys. Like a scene it sits at its origin (anchor
// ignored for position) with the win size as content size.
//
// setTouchEnabled(true) registers a one-by-one touch listener at this layer's scene-graph
// priority that calls the virtual onTouch* methods; setSwallowsTouches decides whether a claimed
// touch stops there. setKeyboardEnabled(true) registers a keyboard listener that calls
// onKeyPressed / onKeyReleased (the back key arrives as KEY_BACK).
#include "engine/base/RefPtr.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

namespace engine {


class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    virtual void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    virtual void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyboardListener_ != nullptr; }

    // Default: claims nothing.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(EventKeyboard::KeyCode keyCode, Event* event);
    virtual void onKeyReleased(EventKeyboard::KeyCode keyCode, Event* event);

    std::string getDescription() const override;

private:
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    RefPtr<EventListenerKeyboard> keyboardListener_;
    bool swallowsTouches_ = true;
};

}  // namespace engine
