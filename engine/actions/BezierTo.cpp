/*
 * Converts absolute points into offsets at each start and leaves the movement itself to the base
 * class's update.
 */
#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = new BezierTo();
    action->initWithDuration(duration, config);
    action->autorelease();
    return action;
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    // Kept apart from config_, which every start overwrites; clone() needs the absolute points
    // too.
    absoluteConfig_ = config;
    return BezierBy::initWithDuration(duration, config);
}

BezierTo* BezierTo::clone() const { return create(duration_, absoluteConfig_); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // The base start has just read startPosition_: from (100, 50), an end of (130, 50) becomes the
    // offset (30, 0).
    config_.endPosition = absoluteConfig_.endPosition - startPosition_;
    config_.controlPoint_1 = absoluteConfig_.controlPoint_1 - startPosition_;
    config_.controlPoint_2 = absoluteConfig_.controlPoint_2 - startPosition_;
    // Taken directly, since start plus offset could round to a slightly different point.
    endPosition_ = absoluteConfig_.endPosition;
}

}  // namespace engine
