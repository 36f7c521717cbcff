/*
 * Reuses the update of MoveBy with a fixed end position.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    endTarget_ = position;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const { return create(duration_, endTarget_); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
    // Taken straight from the given position, since start + delta could miss it by rounding. The
    // inherited update reads only the two positions; delta_ is kept in step with them.
    endPosition_ = endTarget_;
    delta_ = endPosition_ - startPosition_;
}

}  // namespace engine
