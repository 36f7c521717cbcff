#pragma once
// A window (the view, of view size) onto a larger container node that the player drags and
// pinch-zooms. The content offset is the container's position in the view; with bounce off every
// change is clamped between minContainerOffset() and maxContainerOffset(), with bounce on the
// offset may pass them while dragging and springs back after the release. The zoom scale is the
// container's scale, kept between the minimum and maximum scale; a zoom keeps the view's centre in
// place, or the pinch's touch point while two fingers are down. The delegate hears after every
// offset change (did scroll) and every zoom change (did zoom). Clipping is visual only and is not
// applied headless.
//
// Touch state, readable by subclasses that replace the touch handling: the touches down on the
// view (at most three), whether a one-finger drag is under way (dragging_), whether it has moved
// past the drag threshold (touchMoved_), the touch point in view coordinates (touchPoint_), the
// pinch's reference distance in container coordinates (touchLength_: set when a second finger comes
// down, 0 from the next one-finger press on; a zoom while it is set keeps the touch point).
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

    // A drag starts once the finger has moved this far from the press (7/160 inch).
    static constexpr float kMoveInch = 7.0f / 160.0f;
    // Duration of animated offset and zoom changes asked for with animated = true.
    static constexpr float kBounceDuration = 0.15f;

    static ScrollView* create();
    // A view of the size over the container (a new empty node when null).
    static ScrollView* create(Size viewSize, Node* container = nullptr);

    ScrollView() = default;
    ~ScrollView() override;
    bool init() override;
    virtual bool initWithViewSize(Size viewSize, Node* container = nullptr);

    // --- Offset ---------------------------------------------------------------------------
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset() const;
    // Linear over dt seconds, the delegate told every frame; clamped first when bounce is off.
    void setContentOffsetInDuration(Vec2 offset, float dt);
    void stopAnimatedContentOffset();
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // --- Zoom -----------------------------------------------------------------------------
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    float getZoomScale() const;
    void setZoomScaleInDuration(float scale, float dt);
    void setMinScale(float scale) { minScale_ = scale; }
    float getMinScale() const { return minScale_; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    float getMaxScale() const { return maxScale_; }

    // --- Set-up ---------------------------------------------------------------------------
    Size getViewSize() const { return viewSize_; }
    void setViewSize(Size size);
    Node* getContainer() const { return container_; }
    // Replaces the container (removing the old one).
    void setContainer(Node* container);
    // The container's size; setting it keeps the offset within the new limits.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    bool isBounceable() const { return bounceable_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isClippingToBounds() const { return clippingToBounds_; }
    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    // Not retained.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // The view's rectangle in world coordinates.
    Rect getViewRect() const;
    bool isNodeVisible(Node* node) const;
    // Spring the offset back inside its limits.
    void relocateContainer(bool animated);

    // Points on screen to inches: distance x the average display scale / the screen's DPI.
    static float convertDistanceFromPointToInch(float pointDistance);
    static void setScreenDpi(float dpi);
    static float getScreenDpi();

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void updateInset();
    void deaccelerateScrolling(float dt);
    bool hasVisibleParents() const;
    Vec2 clampedOffset(const Vec2& offset) const;

    Node* container_ = nullptr;  // a child
    Size viewSize_;
    Direction direction_ = Direction::BOTH;
    bool bounceable_ = true;
    bool clippingToBounds_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    float minScale_ = 1;
    float maxScale_ = 1;

    std::vector<Touch*> touches_;  // not retained; the dispatcher holds them while down
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 touchPoint_;
    float touchLength_ = 0;
    Vec2 scrollDistance_;  // the last drag step, carried on as inertia
    Vec2 minInset_, maxInset_;

private:
    struct Tween {
        bool running = false;
        float elapsed = 0, duration = 0;
        Vec2 fromOffset, toOffset;
        float fromScale = 1, toScale = 1;
    };
    void stepOffsetTween(float dt);
    void stepZoomTween(float dt);

    Tween offsetTween_;
    Tween zoomTween_;
};

}  // namespace engine
