/*
 * Scrolls and zooms a container node inside a view of fixed size. The scroll offset is simply the
 * container's position, and its limits follow from the view size, the content size and the
 * container's scale. One touch drags, two pinch, and a finished drag hands its last step to a
 * scheduled inertia step, which ends by bringing the content back within its limits. Animated
 * offsets and zooms are scheduled steps too, each under its own key, so one can be stopped without
 * the others. The delegate hears of scrolling and zooming as they are applied.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Touch.h"

namespace engine {
namespace {

// Applied once per scheduled step, whatever the time between steps. A last drag step of 10 points
// falls below the 1 point limit after 45 steps.
constexpr float kDeaccelerateRate = 0.95f;
constexpr float kDeaccelerateDistance = 1.0f;
// How far bounceable content may be carried past its limits by inertia, as a share of the view: 40
// points for a view of 200.
constexpr float kInsetRatio = 0.2f;
constexpr const char* kDeaccelerateKey = "ScrollView::deaccelerate";
constexpr const char* kOffsetTweenKey = "ScrollView::animatedOffset";
constexpr const char* kZoomTweenKey = "ScrollView::animatedZoom";

// One value for all scroll views, used to turn a drag distance into inches.
float screenDpi = 160;

}  // namespace

ScrollView* ScrollView::create() { return create(Size(200, 200), nullptr); }

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView::~ScrollView() {
    // Gives back the reference taken in setContainer, which is separate from the one held by the
    // parent.
    if (container_ != nullptr) container_->release();
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ZERO);
    // The container must be in place before setViewSize, whose updateInset does nothing without
    // one.
    setContainer(container != nullptr ? container : Node::create());
    setViewSize(viewSize);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// --- Set-up --------------------------------------------------------------------------------

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    // Calls the base class by name because setContentSize of this class resizes the container, not
    // the view.
    Layer::setContentSize(size);
    updateInset();
}

void ScrollView::setContainer(Node* container) {
    if (container == nullptr || container == container_) return;
    // Retained before the old container is let go. The extra reference keeps container_ valid even
    // if the node is removed from its parent.
    container->retain();
    if (container_ != nullptr) {
        container_->removeFromParent();
        container_->release();
    }
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the lower left corner, the container's position is the offset itself and
    // the greatest offset is 0.
    container_->setAnchorPoint(Vec2::ZERO);
    addChild(container_);
    updateInset();
}

void ScrollView::setContentSize(const Size& size) {
    // Until there is a container, as during the base set-up, the size goes to the layer itself.
    if (container_ == nullptr) {
        Layer::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
    updateInset();
    // Content that has shrunk may leave the old offset out of range. Without bouncing it is
    // corrected at once, and the delegate is not told.
    if (!bounceable_) container_->setPosition(clampedOffset(container_->getPosition()));
}

const Size& ScrollView::getContentSize() const {
    return container_ != nullptr ? container_->getContentSize() : Node::getContentSize();
}

// maxInset_ and minInset_ are stored, not computed on use, so this has to run after each change of
// view size, container, content size or scale.
void ScrollView::updateInset() {
    if (container_ == nullptr) return;
    const Vec2 margin(viewSize_.width * kInsetRatio, viewSize_.height * kInsetRatio);
    maxInset_ = maxContainerOffset() + margin;
    minInset_ = minContainerOffset() - margin;
}

// --- Offset --------------------------------------------------------------------------------

Vec2 ScrollView::maxContainerOffset() const {
    const Vec2 anchor = container_->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : container_->getAnchorPoint();
    const Size& size = container_->getContentSize();
    return Vec2(anchor.x * size.width * container_->getScaleX(), anchor.y * size.height * container_->getScaleY());
}

Vec2 ScrollView::minContainerOffset() const {
    const Vec2 anchor = container_->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : container_->getAnchorPoint();
    const Size& size = container_->getContentSize();
    // The offset at which the content's far edge meets the view's. A view of 200 over content of
    // 500 gives 200 - 500 = -300, so offsets run from -300 to 0; at scale 2 they run from -800 to
    // 0.
    return Vec2(viewSize_.width - (1 - anchor.x) * size.width * container_->getScaleX(),
                viewSize_.height - (1 - anchor.y) * size.height * container_->getScaleY());
}

// Content smaller than the view sits at the minimum offset (its top edge at the view's top).
Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    const Vec2 min = minContainerOffset();
    const Vec2 max = maxContainerOffset();
    // The minimum is applied last and so wins when the range is reversed: content 100 high in a
    // view of 200 has minimum 100 and maximum 0, and any offset gives 100.
    return Vec2(std::max(min.x, std::min(max.x, offset.x)), std::max(min.y, std::min(max.y, offset.y)));
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // Bounceable content may be placed outside its limits here; relocateContainer is what brings
    // it back.
    if (!bounceable_) offset = clampedOffset(offset);
    container_->setPosition(offset);
    if (delegate_ != nullptr) delegate_->scrollViewDidScroll(this);
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

void ScrollView::setContentOffsetInDuration(Vec2 offset, float dt) {
    if (!bounceable_) offset = clampedOffset(offset);
    stopAnimatedContentOffset();
    // Also keeps a zero duration from reaching the division in stepOffsetTween.
    if (dt <= 0) {
        setContentOffset(offset);
        return;
    }
    // Starts from the present position, so an animation that replaces a running one goes on from
    // where that one stood.
    offsetTween_ = Tween{true, 0, dt, getContentOffset(), offset, 1, 1};
    schedule([this](float step) { stepOffsetTween(step); }, kOffsetTweenKey);
}

void ScrollView::stepOffsetTween(float dt) {
    offsetTween_.elapsed += dt;
    const float progress = std::min(1.0f, offsetTween_.elapsed / offsetTween_.duration);
    const bool done = progress >= 1.0f;
    // The last step uses the target itself, so rounding leaves no remainder. Before that the
    // motion is linear: from 0 to -100 in 0.5 s, the offset is -50 after 0.25 s.
    const Vec2 position = done ? offsetTween_.toOffset : offsetTween_.fromOffset.lerp(offsetTween_.toOffset, progress);
    container_->setPosition(position);
    if (delegate_ != nullptr) delegate_->scrollViewDidScroll(this);
    if (done) stopAnimatedContentOffset();
}

void ScrollView::stopAnimatedContentOffset() {
    offsetTween_.running = false;
    unschedule(kOffsetTweenKey);
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 current = getContentOffset();
    const Vec2 inside = clampedOffset(current);
    // Content already inside is left alone, which also spares the delegate a call.
    if (inside != current) setContentOffset(inside, animated);
}

// --- Zoom ----------------------------------------------------------------------------------

float ScrollView::getZoomScale() const { return container_->getScale(); }

// The point to keep in place is in view coordinates: the pinch's touch point while a pinch is
// under way, else the view's centre.
void ScrollView::setZoomScale(float scale) {
    scale = std::max(minScale_, std::min(maxScale_, scale));
    // An unchanged scale ends here without a call to the delegate.
    if (container_->getScaleX() == scale && container_->getScaleY() == scale) return;
    const Vec2 keep = touchLength_ == 0 ? Vec2(viewSize_.width / 2, viewSize_.height / 2) : touchPoint_;
    // The kept point is noted in container coordinates, the scale is changed, and the container is
    // then shifted by however far that point moved. From scale 1 to 2 at offset 0 with the point
    // (100, 100), the point moves to (200, 200), so the offset becomes (-100, -100).
    const Vec2 inContainer = container_->convertToNodeSpace(convertToWorldSpace(keep));
    container_->setScale(scale);
    const Vec2 moved = convertToNodeSpace(container_->convertToWorldSpace(inContainer));
    updateInset();
    if (delegate_ != nullptr) delegate_->scrollViewDidZoom(this);
    // Comes after the new scale is set, because clamping reads the scale. The delegate therefore
    // gets the zoom call first and a scroll call after it.
    setContentOffset(container_->getPosition() + (keep - moved));
}

void ScrollView::setZoomScale(float scale, bool animated) {
    if (animated) {
        setZoomScaleInDuration(scale, kBounceDuration);
    } else {
        setZoomScale(scale);
    }
}

void ScrollView::setZoomScaleInDuration(float scale, float dt) {
    // A new zoom replaces a running one, also when it is applied at once.
    unschedule(kZoomTweenKey);
    if (dt <= 0) {
        setZoomScale(scale);
        return;
    }
    zoomTween_ = Tween{true, 0, dt, Vec2::ZERO, Vec2::ZERO, getZoomScale(), scale};
    schedule([this](float step) { stepZoomTween(step); }, kZoomTweenKey);
}

void ScrollView::stepZoomTween(float dt) {
    zoomTween_.elapsed += dt;
    const float progress = std::min(1.0f, zoomTween_.elapsed / zoomTween_.duration);
    const bool done = progress >= 1.0f;
    // Each step passes through setZoomScale, so it is limited and keeps its fixed point. Going
    // from 1 to 3 with a maximum of 2, the zoom reaches 2 halfway and stays there for the
    // remaining steps.
    setZoomScale(done ? zoomTween_.toScale : zoomTween_.fromScale + (zoomTween_.toScale - zoomTween_.fromScale) * progress);
    if (done) {
        zoomTween_.running = false;
        unschedule(kZoomTweenKey);
    }
}

// --- Queries -------------------------------------------------------------------------------

Rect ScrollView::getViewRect() const {
    return getNodeToWorldTransform().apply(Rect(0, 0, viewSize_.width, viewSize_.height));
}

bool ScrollView::isNodeVisible(Node* node) const {
    if (node == nullptr) return false;
    // Both rectangles are compared in world coordinates, so the node need not be a child of the
    // container. Only overlap is tested, not the node's own visible flag.
    const Rect box = node->getNodeToWorldTransform().apply(
        Rect(0, 0, node->getContentSize().width, node->getContentSize().height));
    return getViewRect().intersectsRect(box);
}

bool ScrollView::hasVisibleParents() const {
    // Starts at the parent; callers test the view's own flag separately.
    for (const Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

float ScrollView::convertDistanceFromPointToInch(float pointDistance) {
    const Director* director = Director::getInstance();
    const float scale = (director->getScaleX() + director->getScaleY()) / 2;
    // The sign is kept, so callers that want a length take the absolute value. At a mean scale of
    // 1 and 160 dpi, 16 points are 0.1 inch.
    return pointDistance * scale / screenDpi;
}

void ScrollView::setScreenDpi(float dpi) {
    // Zero and negative values are ignored, as the value is used as a divisor.
    if (dpi > 0) screenDpi = dpi;
}

float ScrollView::getScreenDpi() { return screenDpi; }

// --- Touches -------------------------------------------------------------------------------

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!isVisible() || !hasVisibleParents()) return false;
    // Once a drag has moved the content, further touches are refused, so a pinch has to begin
    // before the first finger starts scrolling.
    if (touches_.size() > 2 || touchMoved_ || !getViewRect().containsPoint(touch->getLocation())) return false;
    if (std::find(touches_.begin(), touches_.end(), touch) == touches_.end()) touches_.push_back(touch);

    if (touches_.size() == 1) {
        touchPoint_ = convertToNodeSpace(touch->getLocation());
        touchMoved_ = false;
        dragging_ = true;
        scrollDistance_ = Vec2::ZERO;
        touchLength_ = 0;
        // A new finger on the view stops the inertia of the previous drag.
        unschedule(kDeaccelerateKey);
    } else if (touches_.size() == 2) {
        // The point midway between the fingers stays in place while zooming. Clearing dragging_
        // below turns the drag into a pinch, and a finger left over afterwards does not resume
        // dragging.
        touchPoint_ = convertToNodeSpace(touches_[0]->getLocation())
                          .getMidpoint(convertToNodeSpace(touches_[1]->getLocation()));
        touchLength_ = container_->convertToNodeSpace(touches_[0]->getLocation())
                           .distance(container_->convertToNodeSpace(touches_[1]->getLocation()));
        dragging_ = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    (void)event;
    if (!isVisible() || std::find(touches_.begin(), touches_.end(), touch) == touches_.end()) return;

    if (touches_.size() == 1 && dragging_) {
        const Vec2 newPoint = convertToNodeSpace(touch->getLocation());
        Vec2 moveDistance = newPoint - touchPoint_;
        float distance = moveDistance.length();
        // Only movement along the scrolling axis counts towards the threshold, so a sideways swipe
        // does not start a vertical scroll.
        if (direction_ == Direction::VERTICAL) distance = moveDistance.y;
        if (direction_ == Direction::HORIZONTAL) distance = moveDistance.x;
        if (!touchMoved_ && std::fabs(convertDistanceFromPointToInch(distance)) < kMoveInch) return;
        if (!touchMoved_) moveDistance = Vec2::ZERO;  // the threshold is not scrolled
        // Updated even when the finger is outside the view and the move is dropped, so the content
        // does not jump when the finger comes back.
        touchPoint_ = newPoint;
        touchMoved_ = true;
        if (!getViewRect().containsPoint(touch->getLocation())) return;
        if (direction_ == Direction::VERTICAL) moveDistance.x = 0;
        if (direction_ == Direction::HORIZONTAL) moveDistance.y = 0;
        if (direction_ == Direction::NONE) moveDistance = Vec2::ZERO;
        // Kept as the starting speed of the inertia.
        scrollDistance_ = moveDistance;
        setContentOffset(container_->getPosition() + moveDistance);
    } else if (touches_.size() == 2 && !dragging_) {
        const float length = container_->convertToNodeSpace(touches_[0]->getLocation())
                                 .distance(container_->convertToNodeSpace(touches_[1]->getLocation()));
        // Lengths are measured in container space, which shrinks as the scale grows, so the
        // current scale cancels out. Fingers 100 apart at scale 1 give 1.5 at 150; at 200 the
        // length is 133.3, and 1.5 x 133.3 / 100 gives 2. The test avoids dividing by zero when
        // both touches began at one point.
        if (touchLength_ > 0) setZoomScale(getZoomScale() * length / touchLength_);
    }
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    (void)event;
    if (!isVisible()) return;
    const auto it = std::find(touches_.begin(), touches_.end(), touch);
    if (it != touches_.end()) {
        // Scheduled even if the last step was zero, because the inertia step is also what returns
        // content dragged past its limits. dragging_ is cleared below; while it is set, the step
        // would cancel itself.
        if (touches_.size() == 1 && touchMoved_) schedule([this](float dt) { deaccelerateScrolling(dt); }, kDeaccelerateKey);
        touches_.erase(it);
    }
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    (void)event;
    if (!isVisible()) return;
    // Unlike an ended touch, a cancelled one starts no inertia.
    touches_.erase(std::remove(touches_.begin(), touches_.end(), touch), touches_.end());
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

// Inertia after a drag: the last step is repeated, shrinking each frame, until it is below a point
// or the content reaches the edge of its range; then the offset springs back inside.
void ScrollView::deaccelerateScrolling(float dt) {
    (void)dt;
    if (dragging_) {
        unschedule(kDeaccelerateKey);
        return;
    }
    // Bounceable content may run on into the margin before it is stopped; other content stops at
    // its limits.
    const Vec2 maxInset = bounceable_ ? maxInset_ : maxContainerOffset();
    const Vec2 minInset = bounceable_ ? minInset_ : minContainerOffset();
    const Vec2 next = container_->getPosition() + scrollDistance_;
    scrollDistance_ *= kDeaccelerateRate;
    setContentOffset(next);
    const bool vertical = direction_ == Direction::BOTH || direction_ == Direction::VERTICAL;
    const bool horizontal = direction_ == Direction::BOTH || direction_ == Direction::HORIZONTAL;
    const bool slow = std::fabs(scrollDistance_.x) <= kDeaccelerateDistance &&
                      std::fabs(scrollDistance_.y) <= kDeaccelerateDistance;
    // Tests the position asked for, not the container's, which setContentOffset may have clamped.
    // An axis that does not scroll is left out, since content exactly as wide as the view would
    // otherwise count as at its edge without bouncing.
    const bool atEdge = (vertical && (next.y >= maxInset.y || next.y <= minInset.y)) ||
                        (horizontal && (next.x >= maxInset.x || next.x <= minInset.x));
    if (slow || atEdge) {
        unschedule(kDeaccelerateKey);
        // Springs back if the content came to rest outside its limits, and does nothing if it is
        // inside.
        relocateContainer(true);
    }
}

}  // namespace engine
