/*
 * Takes the target out of its parent in a single step.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->cleanup_ = cleanup;
    action->autorelease();
    return action;
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

void RemoveSelf::update(float t) {
    (void)t;
    // Must stay the last step: with cleanup, the removal stops the target's actions, this one
    // included.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
