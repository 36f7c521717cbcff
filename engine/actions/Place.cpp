/*
 * Sets the target's position in a single step.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->position_ = position;
    action->autorelease();
    return action;
}

Place* Place::clone() const { return create(position_); }

// Progress is ignored, so repeated calls set the same position again.
void Place::update(float t) {
    (void)t;
    if (target_) target_->setPosition(position_);
}

}  // namespace engine
