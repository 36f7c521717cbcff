/*
 * Tweens a sprite's frame index by truncating a float position between two stored ends. The create
 * method stores the ends, the start computes their distance, and each update uses both.
 */
#include "Common/Engine/LayoutFrameIndexTo.h"

#include <new>

#include "Common/Engine/YorvFrameActionSprite.h"

LayoutFrameIndexTo* LayoutFrameIndexTo::create(float duration, int32_t startIndex, int32_t endIndex) {
    auto* action = new (std::nothrow) LayoutFrameIndexTo();
    if (action == nullptr || !action->initWithDuration(duration)) {
        delete action;
        return nullptr;
    }
    action->start_ = startIndex;
    action->end_ = endIndex;
    action->autorelease();
    return action;
}

// Goes through create, so the copy is autoreleased and has not started; its difference is computed
// when it gets a target.
LayoutFrameIndexTo* LayoutFrameIndexTo::clone() const { return create(getDuration(), start_, end_); }

void LayoutFrameIndexTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    difference_ = static_cast<float>(end_ - start_);
}

void LayoutFrameIndexTo::update(float t) {
    if (auto* sprite = dynamic_cast<YorvFrameActionSprite*>(getTarget())) {
        // From 2 to 5 at t = 0.5 this is 2 + 1.5 = 3.5, so index 3; index 5 appears only once t
        // reaches 1.
        sprite->setFrameIndex(static_cast<int32_t>(static_cast<float>(start_) + t * difference_));
    }
}
