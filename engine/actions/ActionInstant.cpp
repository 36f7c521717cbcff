/*
 * Marks the action done before applying it, so isDone() already answers true inside update(1).
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    done_ = true;
    update(1.0f);
}

}  // namespace engine
