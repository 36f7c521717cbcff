/*
 * Reuses ScaleTo's interpolation and changes only where it ends: the end scale is worked out at
 * each start from the target's scale at that moment.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

ScaleBy* ScaleBy::clone() const { return create(duration_, givenX_, givenY_); }

ScaleBy* ScaleBy::reverse() const {
    if (givenX_ == 0.0f || givenY_ == 0.0f) {
        Log::write(LogLevel::Warning, "actions", "ScaleBy with a factor of 0 has no reverse");
        return nullptr;
    }
    return create(duration_, 1.0f / givenX_, 1.0f / givenY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Must follow the base start, which reads startX_ and startY_ and sets the ends to the bare
    // factors. Start scale 2 with factor 1.5 ends at 3.
    endX_ = startX_ * givenX_;
    endY_ = startY_ * givenY_;
}

}  // namespace engine
