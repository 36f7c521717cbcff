/*
 * Resets the clock both at initialization and at every start, so the same action object can run
 * again from zero.
 */
#include "engine/actions/ActionInterval.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    elapsed_ = 0.0;
    firstTick_ = true;
    done_ = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    firstTick_ = true;
    done_ = false;
}

void ActionInterval::step(float dt) { update(advance(dt)); }

}  // namespace engine
