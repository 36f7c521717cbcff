/*
 * Fades a node's colour to an end colour fixed at creation. The start colour is read in
 * startWithTarget, so the fade begins from whatever colour the node has then, and update
 * interpolates each channel between the two.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    action->initWithDuration(duration, color);
    action->autorelease();
    return action;
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    to_ = color;
    return ActionInterval::initWithDuration(duration);
}

// Only the end colour is handed over; the new action reads its own from_ when it starts.
TintTo* TintTo::clone() const { return create(duration_, to_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B{interpolation::lerpByte(from_.r, to_.r, t),
                              interpolation::lerpByte(from_.g, to_.g, t),
                              interpolation::lerpByte(from_.b, to_.b, t)});
}

}  // namespace engine
