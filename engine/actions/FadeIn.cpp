/*
 * A FadeTo fixed at opacity 255.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration, 255);
    action->autorelease();
    return action;
}

FadeIn* FadeIn::clone() const { return create(duration_); }

// Fades down to 0, not back to the opacity this fade started from.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

}  // namespace engine
