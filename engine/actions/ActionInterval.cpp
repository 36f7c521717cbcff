#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    elapsed_ = 0.0;
    firstTick_ = true;
    done_ = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    firstTick_ = true;
    done_ = false;
}

float ActionInterval::advance(float dt) {
    firstTick_ = false;
    elapsed_ += std::max(dt, 0.0f);
    done_ = elapsed_ >= duration_ - kTimeEpsilon;
    const double progress = done_ ? 1.0 : elapsed_ / duration_;
    return static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

void ActionInterval::step(float dt) { update(advance(dt)); }

}  // namespace engine
