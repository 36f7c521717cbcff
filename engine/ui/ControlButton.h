#pragma once
// A button: a nine-slice background and a title per state, centred on its position. Touches
// become control events:
//   began inside (enabled, visible with its parents)  -> TOUCH_DOWN, highlighted
//   moved: outside -> inside                           -> DRAG_ENTER, highlighted
//          inside, still inside                        -> DRAG_INSIDE
//          inside -> outside                           -> DRAG_EXIT, not highlighted
//          outside, still outside                      -> DRAG_OUTSIDE
//   ended inside / outside                             -> TOUCH_UP_INSIDE / TOUCH_UP_OUTSIDE
//   cancelled                                          -> TOUCH_CANCEL
// A disabled button claims no touch; one disabled or selected during a touch sends no drag
// events. The button swallows the touches it claims.
#include <map>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"

namespace engine {

class ControlButton : public Control {
public:
    static constexpr int kZoomActionTag = 0xCCCB0001;

    static ControlButton* create();
    static ControlButton* create(Scale9Sprite* backgroundSprite);
    static ControlButton* create(Label* title, Scale9Sprite* backgroundSprite);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);

    ControlButton() = default;
    ~ControlButton() override;
    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(Label* title, Scale9Sprite* backgroundSprite);

    // A state without its own title, colour or background uses the normal state's.
    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;

    Label* getTitleLabel() const { return titleLabel_; }
    // The background of the current state.
    Scale9Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    // The size the button keeps whatever its title; zero: sized by title and margins.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    void setMargins(int horizontal, int vertical);
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    bool isPushed() const { return pushed_; }

    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getDescription() const override;

private:
    Label* titleLabel_ = nullptr;            // a child
    Scale9Sprite* backgroundSprite_ = nullptr;  // the current state's, a child
    std::map<State, std::string> titles_;
    std::map<State, Color3B> titleColors_;
    std::map<State, Scale9Sprite*> backgrounds_;  // retained and children
    Size preferredSize_;
    int marginH_ = 24;
    int marginV_ = 12;
    bool zoomOnTouchDown_ = true;
    bool pushed_ = false;
};

}  // namespace engine
