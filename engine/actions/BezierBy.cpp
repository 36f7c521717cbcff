/*
 * Evaluates a cubic curve of offsets that begins at (0, 0) and adds the result to the position
 * read at the start. The target must therefore be set and in place when the action starts. The
 * last update uses the stored end position instead of the curve.
 */
#include "engine/actions/BezierBy.h"

#include "engine/actions/TweenFunction.h"
#include "engine/scene/Node.h"

namespace engine {

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = new BezierBy();
    action->initWithDuration(duration, config);
    action->autorelease();
    return action;
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    config_ = config;
    return ActionInterval::initWithDuration(duration);
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

// The same curve walked backwards from its end: the control points swap and every point is
// taken relative to the old end.
BezierBy* BezierBy::reverse() const {
    // For an end of (10, 0) with control points (2, 5) and (8, 5), the reversed path ends at (-10,
    // 0) with control points (-2, 5) and (-8, 5).
    const Vec2 back{-config_.endPosition.x, -config_.endPosition.y};
    BezierConfig reversed;
    reversed.endPosition = back;
    reversed.controlPoint_1 = config_.controlPoint_2 + back;
    reversed.controlPoint_2 = config_.controlPoint_1 + back;
    return create(duration_, reversed);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
    endPosition_ = startPosition_ + config_.endPosition;
    previousPosition_ = startPosition_;
}

void BezierBy::update(float t) {
    if (!target_) return;
    // At t = 1 the stored end is used as it is, so rounding in the curve cannot shift the final
    // position.
    Vec2 position = endPosition_;
    if (t != 1.0f) {
        const float x = tweenfunc::bezierat(0.0f, config_.controlPoint_1.x,
                                            config_.controlPoint_2.x, config_.endPosition.x, t);
        const float y = tweenfunc::bezierat(0.0f, config_.controlPoint_1.y,
                                            config_.controlPoint_2.y, config_.endPosition.y, t);
        position = Vec2{startPosition_.x + x, startPosition_.y + y};
    }
    target_->setPosition(position);
    previousPosition_ = position;
}

}  // namespace engine
