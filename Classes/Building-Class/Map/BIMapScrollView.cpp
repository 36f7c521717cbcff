/*
 * Scrolls and zooms the map container from raw touches. A single finger's moves go through
 * handleMoveLogic, which shifts the content at once and records the step; on release the recorded
 * steps become a velocity, and that becomes an automatic scroll which update advances frame by
 * frame. Manual and automatic moves share getHowMuchOutOfBoundary to stay within the offset
 * limits. The press must come first, since it stops a running scroll and resets the records that
 * the velocity is computed from.
 */
#include "Building-Class/Map/BIMapScrollView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "engine/base/Clock.h"
#include "engine/core/Touch.h"

namespace building {

// The returned view is autoreleased, so a caller that wants to keep it must retain it or add it to
// a parent. Null means allocation or initialisation failed.
MapScrollView* MapScrollView::create(engine::Size viewSize, engine::Node* container) {
    auto* view = new (std::nothrow) MapScrollView();
    if (view && view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

int64_t MapScrollView::nowMillis() { return static_cast<int64_t>(engine::Clock::monotonicSeconds() * 1000); }

void MapScrollView::onEnter() {
    ScrollView::onEnter();
    // Without this the view gets no update calls, and a throw would never advance.
    scheduleUpdate();
}

void MapScrollView::update(float dt) {
    if (autoScrolling_) processAutoScrolling(dt);
}

bool MapScrollView::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !hasVisibleParents()) return false;
    // Two fingers at most: a third one is refused, as is a second one once a drag has begun.
    if (touches_.size() >= 2 || touchMoved_ || !getViewRect().containsPoint(touch->getLocation())) return false;
    if (std::find(touches_.begin(), touches_.end(), touch) == touches_.end()) touches_.push_back(touch);
    if (touches_.size() == 1) {
        touchPoint_ = convertToNodeSpace(touch->getLocation());
        touchMoved_ = false;
        dragging_ = true;
        touchLength_ = 0;
        handlePressLogic(touch);
    } else if (touches_.size() == 2) {
        touchPoint_ = convertToNodeSpace(touches_[0]->getLocation())
                          .getMidpoint(convertToNodeSpace(touches_[1]->getLocation()));
        // Measured in the container's own space, so the length shrinks as the container grows.
        // Starting at scale 1 with 100, spreading to 150 sets scale 1.5; the same fingers then
        // measure 100 again and the zoom holds. That is why touchLength_ is not refreshed during
        // the pinch.
        touchLength_ = container_->convertToNodeSpace(touches_[0]->getLocation())
                           .distance(container_->convertToNodeSpace(touches_[1]->getLocation()));
        dragging_ = false;
    }
    return true;
}

void MapScrollView::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || std::find(touches_.begin(), touches_.end(), touch) == touches_.end()) return;
    if (touches_.size() == 1 && dragging_) {
        const engine::Vec2 newPoint = convertToNodeSpace(touch->getLocation());
        const float distance = (newPoint - touchPoint_).length();
        // touchPoint_ stays at the press position until the threshold is passed, so a slow drag
        // adds up and still starts. Once touchMoved_ is set, even tiny moves scroll.
        if (!touchMoved_ && convertDistanceFromPointToInch(distance) < kMoveInch) return;
        touchPoint_ = newPoint;
        touchMoved_ = true;
        handleMoveLogic(touch);
    } else if (touches_.size() == 2 && !dragging_ && touchLength_ > 0) {
        const float length = container_->convertToNodeSpace(touches_[0]->getLocation())
                                 .distance(container_->convertToNodeSpace(touches_[1]->getLocation()));
        setZoomScale(getZoomScale() * length / touchLength_);
    }
}

void MapScrollView::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return;
    const auto it = std::find(touches_.begin(), touches_.end(), touch);
    if (it != touches_.end()) touches_.erase(it);
    if (touches_.size() == 1) {
        // A pinch lost a finger: back into the resting range.
        const float scale = container_->getScale();
        // Limits of 0.5 and 2 give a resting range of 0.55 to about 1.82. The range exists only
        // while the maximum is at least 1.21 times the minimum.
        if (scale <= minScale_ * 1.1f) setZoomScale(minScale_ * 1.1f, true);
        if (container_->getScale() >= maxScale_ / 1.1f) setZoomScale(maxScale_ / 1.1f, true);
    }
    // After a pinch the remaining finger does not drag, because dragging_ was cleared when the
    // second one landed; a new drag needs all fingers lifted first.
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
    handleReleaseLogic(touch);
}

// Ends the touch like a release, throw included, but leaves the zoom where it is.
void MapScrollView::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return;
    const auto it = std::find(touches_.begin(), touches_.end(), touch);
    if (it != touches_.end()) touches_.erase(it);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
    handleReleaseLogic(touch);
}

void MapScrollView::handlePressLogic(engine::Touch*) {
    autoScrolling_ = false;
    // The first recorded step is timed from the press.
    lastMoveTime_ = nowMillis();
    moveDisplacements_.clear();
    moveTimes_.clear();
}

void MapScrollView::handleMoveLogic(engine::Touch* touch) {
    const engine::Vec2 step =
        convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    scrollChildren(step);
    gatherTouchMove(step);
}

void MapScrollView::handleReleaseLogic(engine::Touch* touch) {
    // The final step carries the time since the last move, so a pause before lifting the finger
    // slows the throw.
    gatherTouchMove(convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation()));
    const engine::Vec2 velocity = calculateTouchMoveVelocity();
    if (velocity != engine::Vec2(0, 0)) startInertiaScroll(velocity);
}

void MapScrollView::scrollChildren(engine::Vec2 step) {
    step += getHowMuchOutOfBoundary(step);
    moveInnerContainer(step, false);
}

// With a lower limit of -500, an offset of -490 and a step of -30, the result is +20;
// scrollChildren adds it and moves by only -10.
engine::Vec2 MapScrollView::getHowMuchOutOfBoundary(engine::Vec2 step) {
    const engine::Vec2 proposed = getContentOffset() + step;
    const engine::Vec2 low = minContainerOffset();
    const engine::Vec2 high = maxContainerOffset();
    engine::Vec2 out;
    if (proposed.x < low.x) out.x = low.x - proposed.x;
    if (proposed.x > high.x) out.x = high.x - proposed.x;
    if (proposed.y < low.y) out.y = low.y - proposed.y;
    if (proposed.y > high.y) out.y = high.y - proposed.y;
    return out;
}

void MapScrollView::moveInnerContainer(engine::Vec2 step, bool) { setContentOffset(getContentOffset() + step); }

void MapScrollView::startAttenuatingAutoScroll(engine::Vec2 displacement, engine::Vec2 initialVelocity) {
    startAutoScroll(displacement, calculateAutoScrollTimeByInitialSpeed(initialVelocity.length()), true);
}

void MapScrollView::stopAutoScroll() { autoScrolling_ = false; }

void MapScrollView::gatherTouchMove(engine::Vec2 step) {
    // Dropping down to four entries leaves room for the new one. Both vectors must be trimmed
    // together, as they are parallel.
    while (moveDisplacements_.size() > kMaxRecordedMoves - 1) {
        moveDisplacements_.erase(moveDisplacements_.begin());
        moveTimes_.erase(moveTimes_.begin());
    }
    const int64_t now = nowMillis();
    moveDisplacements_.push_back(step);
    moveTimes_.push_back(static_cast<float>(now - lastMoveTime_) / 1000);
    lastMoveTime_ = now;
}

engine::Vec2 MapScrollView::calculateTouchMoveVelocity() const {
    float total = 0;
    for (float t : moveTimes_) total += t;
    // Steps that all fall within one millisecond also total 0, and dividing by that must be
    // avoided.
    if (moveDisplacements_.empty() || total == 0) return engine::Vec2(0, 0);
    // A very short flick is thrown slowly (0.2 s, as the game has always done).
    if (total < 0.01f) {
        total = 0.2f;
    } else if (total < 0.02f) {
        total = 0.02f;
    } else if (total >= 0.5f) {
        total = 0.5f;
    }
    engine::Vec2 sum;
    for (const engine::Vec2& step : moveDisplacements_) sum += step;
    return sum / total;
}

// A speed of 80 points per second travels 56 points in 2 seconds, as 80 / 5 is 16 and its fourth
// root is 2.
void MapScrollView::startInertiaScroll(engine::Vec2 velocity) { startAttenuatingAutoScroll(velocity * 0.7f, velocity); }

float MapScrollView::calculateAutoScrollTimeByInitialSpeed(float speed) { return std::sqrt(std::sqrt(speed / 5)); }

bool MapScrollView::fltEqualZero(engine::Vec2 v) { return std::fabs(v.x) <= 0.0001f && std::fabs(v.y) <= 0.0001f; }

void MapScrollView::startAutoScroll(engine::Vec2 displacement, float duration, bool) {
    autoScrolling_ = true;
    autoScrollDelta_ = flattenVectorByDirection(displacement);
    autoScrollStart_ = getContentOffset();
    autoScrollDuration_ = duration;
    autoScrollElapsed_ = 0;
}

void MapScrollView::processAutoScrolling(float dt) {
    autoScrollElapsed_ += dt;
    const float p = autoScrollDuration_ > 0 ? std::min(1.0f, autoScrollElapsed_ / autoScrollDuration_) : 1.0f;
    // Fast at first, then slowing: halfway through the time, about 97% of the way is done.
    const float eased = 1 + std::pow(p - 1, 5.0f);
    bool atEnd = std::fabs(eased - 1) <= FLT_EPSILON;
    // Computed from the start offset rather than added up per frame, so rounding does not
    // accumulate and the end is hit exactly.
    engine::Vec2 target = atEnd ? autoScrollStart_ + autoScrollDelta_ : autoScrollStart_ + autoScrollDelta_ * eased;
    const engine::Vec2 out = getHowMuchOutOfBoundary(target - getContentOffset());
    // Touching a limit on either axis ends the scroll on both. The tolerance keeps rounding noise
    // from ending it early.
    if (!fltEqualZero(out)) {
        target += out;
        atEnd = true;
    }
    if (atEnd) autoScrolling_ = false;
    moveInnerContainer(target - getContentOffset(), atEnd);
}

}  // namespace building
