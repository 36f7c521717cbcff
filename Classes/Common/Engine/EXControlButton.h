#pragma once
// A bare zooming button of layout files ("EXControlButton"): a control that sends the touch
// events and, while zoom on touch down is on, scales to its scale ratio over 0.05 s when pressed
// and back to 1.0 when released or dragged out (a tagged action the next change stops).
#include "engine/ui/Control.h"

class EXControlButton : public engine::Control {
public:
    static constexpr int kZoomActionTag = 0x0CCB0001;
    static constexpr float kZoomSeconds = 0.05f;

    static EXControlButton* create();
    bool init() override;

    virtual const engine::Size& getPreferredSize() const { return preferredSize_; }
    // Also the content size.
    virtual void setPreferredSize(const engine::Size& size);
    virtual bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    virtual void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    virtual float getScaleRatio() const { return scaleRatio_; }
    virtual void setScaleRatio(float ratio) { scaleRatio_ = ratio; }
    bool isPushed() const { return pushed_; }

    void setHighlighted(bool highlighted) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    EXControlButton() = default;

    bool pushed_ = false;
    engine::Size preferredSize_;
    bool zoomOnTouchDown_ = true;
    float scaleRatio_ = 1.1f;
};
