/*
 * Fades a node from the opacity it has when the action starts to a fixed one.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration, opacity);
    action->autorelease();
    return action;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    toOpacity_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(duration_, toOpacity_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a second run begins from the opacity of that moment.
    fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Fractions are dropped: 0 to 255 at t = 0.5 gives 127.
    if (target_) target_->setOpacity(interpolation::lerpByte(fromOpacity_, toOpacity_, t));
}

}  // namespace engine
