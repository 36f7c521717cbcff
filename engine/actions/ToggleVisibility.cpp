/*
 * Inverts the target's visible flag on each update, so a second update undoes the first.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/scene/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() {
    auto* action = new ToggleVisibility();
    action->autorelease();
    return action;
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

// A flip is its own inverse, so another toggle serves.
ActionInstant* ToggleVisibility::reverse() const { return ToggleVisibility::create(); }

void ToggleVisibility::update(float t) {
    (void)t;
    if (target_) target_->setVisible(!target_->isVisible());
}

}  // namespace engine
