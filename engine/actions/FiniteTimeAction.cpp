/*
 * Stores the duration of an action that ends, never letting a negative one through: -0.5 is logged
 * and stored as 0.
 */
#include "engine/actions/FiniteTimeAction.h"

#include "engine/base/Log.h"

namespace engine {

void FiniteTimeAction::setDuration(float duration) {
    if (duration < 0.0f) {
        Log::format(LogLevel::Debug, "actions", "negative duration %g counts as 0",
                    static_cast<double>(duration));
        duration = 0.0f;
    }
    duration_ = duration;
}

}  // namespace engine
