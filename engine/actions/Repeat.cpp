/*
 * Plays an inner action a fixed number of times as one interval. Each update turns overall
 * progress into a time, finishes the runs that have ended by then and moves the current one on.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        Log::write(LogLevel::Warning, "actions", "Repeat of a null action");
        return nullptr;
    }
    auto* repeat = new Repeat();
    repeat->initWithAction(action, times);
    repeat->autorelease();
    return repeat;
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    // Held until the destructor releases it.
    action->retain();
    inner_ = action;
    times_ = times;
    duration_ = static_cast<float>(static_cast<double>(action->getDuration()) * times);
    return true;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

void Repeat::setDuration(float duration) {
    // With no runs there is nothing to rescale, and the division below would be by zero.
    if (times_ == 0) return;
    inner_->setDuration(std::max(duration, 0.0f) / static_cast<float>(times_));
    // Built from what the inner action actually accepted, so both durations agree.
    duration_ = static_cast<float>(static_cast<double>(inner_->getDuration()) * times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Tells an update still on the call stack that its run is out of date.
    ++run_;
    completed_ = 0;
    innerRunning_ = false;
    if (times_ > 0) ensureInnerStarted();
}

void Repeat::stop() {
    ++run_;
    if (innerRunning_) {
        // Cleared first, so a nested stop does not stop the inner action twice.
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::ensureInnerStarted() {
    if (innerRunning_) return;
    innerRunning_ = true;
    inner_->startWithTarget(target_);
}

bool Repeat::runIsOver(unsigned int runIndex, double now, float t) const {
    // The end closes all remaining runs, whatever rounding did to the time.
    if (t == 1.0f) return true;
    // A zero-length inner action has end 0, so all its runs are over at the first update.
    const double end = (runIndex + 1.0) * inner_->getDuration();
    return now >= end - kTimeEpsilon;
}

void Repeat::update(float t) {
    if (!target_) return;
    const unsigned run = run_;
    const double innerDuration = inner_->getDuration();
    const double now = std::clamp(t, 0.0f, 1.0f) * innerDuration * times_;

    // One long step can finish several runs, each still getting its start, final update and stop.
    // With 3 runs of 2 s, t = 0.75 is 4.5 s: two runs finish and the third stands at 0.25.
    while (completed_ < times_ && runIsOver(completed_, now, t)) {
        ensureInnerStarted();
        inner_->update(1.0f);
        // The inner action may have stopped or restarted this one; the state then belongs to the
        // newer run.
        if (run != run_) return;
        innerRunning_ = false;
        inner_->stop();
        if (run != run_) return;
        ++completed_;
    }
    if (completed_ < times_ && innerDuration > 0.0) {
        ensureInnerStarted();
        const double local = (now - completed_ * innerDuration) / innerDuration;
        // A run closed slightly early by the tolerance leaves a tiny negative value, clamped to 0.
        inner_->update(static_cast<float>(std::clamp(local, 0.0, 1.0)));
    }
}

}  // namespace engine
