/*
 * Sets the target visible on every update, whatever the progress; the reverse is a new Hide, and
 * there is no state to copy.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float t) {
    (void)t;
    if (target_) target_->setVisible(true);
}

}  // namespace engine
