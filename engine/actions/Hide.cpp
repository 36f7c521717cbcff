/*
 * Hides the target in a single step that needs no progress value.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

Hide* Hide::clone() const { return create(); }

// Shows the target even if it was already invisible before.
ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(float t) {
    (void)t;
    if (target_) target_->setVisible(false);
}

}  // namespace engine
