/*
 * Keeps one retained inner action running without end. Each step goes to the inner action; when
 * that reports done, it is stopped, started again on the same target and given the time it
 * overran. Start and stop both bump run_, so a step that has called into the inner action can tell
 * whether the repeat was stopped or restarted meanwhile.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        Log::write(LogLevel::Warning, "actions", "RepeatForever of a null action");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->initWithAction(action);
    repeat->autorelease();
    return repeat;
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    action->retain();
    inner_ = action;
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++run_;
    innerRunning_ = true;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    ++run_;
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt) { stepBy(dt); }

bool RepeatForever::stepIsDone(float dt) {
    stepBy(dt);
    return false;
}

inline void RepeatForever::stepBy(float dt) {
    if (!target_) return;
    const unsigned run = run_;
    const bool innerDone = inner_->stepIsDone(dt);
    // A callback within the inner step may have stopped or restarted the repeat; going on would
    // act on a run that is over.
    if (run != run_) return;
    if (!innerDone) {
        // Until the inner action is done a step of this one is a step of that one.
        if (inner_->asksToRest()) restFor(inner_->takeRestingSteps());
        return;
    }

    const double duration = inner_->getDuration();
    double leftover = std::max(0.0, static_cast<double>(inner_->getElapsed()) - duration);
    // Cleared before the call, so that a stop() arriving from inside it does not stop the inner
    // action again.
    innerRunning_ = false;
    inner_->stop();
    if (run != run_) return;
    innerRunning_ = true;
    inner_->startWithTarget(target_);
    if (duration > 0.0 && leftover > 0.0) {
        // Whole runs within the leftover are skipped: with a duration of 0.5 and 1.25 left over,
        // the new run begins at 0.25.
        leftover = std::fmod(leftover, duration);
        inner_->step(static_cast<float>(leftover));
        inner_->takeRestingSteps();  // steps of another time
    }
}

void RepeatForever::catchUp(uint32_t steps, float dt) { inner_->catchUp(steps, dt); }

}  // namespace engine
