/*
 * A FadeTo fixed at opacity 0.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration, 0);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::clone() const { return create(duration_); }

// Fades up to 255, whatever opacity the target had before this fade.
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

}  // namespace engine
