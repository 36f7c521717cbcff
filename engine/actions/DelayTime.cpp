/*
 * Makes waits that the autorelease pool owns; a clone takes only the duration, not elapsed time.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

DelayTime* DelayTime::clone() const { return create(duration_); }

}  // namespace engine
