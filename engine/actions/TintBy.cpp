/*
 * Each update works from the colour captured in startWithTarget and from t, not from the colour
 * last set, so rounding does not build up from frame to frame. clone and reverse build new actions
 * from the duration and the deltas alone and leave the captured colour behind.
 */
#include "engine/actions/TintBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new TintBy();
    action->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue);
    action->autorelease();
    return action;
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen,
                              int16_t deltaBlue) {
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    return ActionInterval::initWithDuration(duration);
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

TintBy* TintBy::reverse() const {
    return create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                  static_cast<int16_t>(-deltaB_));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    auto channel = [t](uint8_t from, int16_t delta) {
        // The sum is an int, so the end may lie outside a byte: 200 + 100 is passed on as 300.0,
        // not wrapped to 44.
        return interpolation::lerpByte(from, static_cast<float>(from + delta), t);
    };
    target_->setColor(
        Color3B{channel(from_.r, deltaR_), channel(from_.g, deltaG_), channel(from_.b, deltaB_)});
}

}  // namespace engine
