/*
 * Drives several retained parts from one progress value. update() converts the spawn's progress
 * into each part's own, and stops a part once its time is up; running_ records which parts are
 * still owed a stop. Calls into a part can stop or restart the spawn, so the loops in
 * startWithTarget() and update() compare run_ after such calls and return when it has changed.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return create(std::span<FiniteTimeAction* const>(actions.data(), actions.size()));
}

Spawn* Spawn::create(std::span<FiniteTimeAction* const> actions) {
    auto* spawn = new Spawn();
    spawn->init(actions);
    spawn->autorelease();
    return spawn;
}

bool Spawn::init(std::span<FiniteTimeAction* const> actions) {
    actions_.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        actions_.push_back(action);
    }
    // Kept parallel to actions_: the same index means the same part in both.
    running_.assign(actions_.size(), false);
    computeDuration();
    return true;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) action->release();
}

void Spawn::computeDuration() {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions_) longest = std::max(longest, action->getDuration());
    duration_ = longest;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
    return create(copies);
}

// Reversed in time, the parts end together: shorter ones wait first.
Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : actions_) {
        FiniteTimeAction* back = action->reverse();
        if (!back) {
            Log::write(LogLevel::Warning, "actions", "Spawn has a part without a reverse");
            return nullptr;
        }
        // With parts of 2 and 0.5 seconds, the reversed shorter part waits 1.5 seconds and then
        // plays for 0.5.
        const float wait = duration_ - action->getDuration();
        reversed.push_back(wait > 0.0f ? Sequence::create(DelayTime::create(wait), back) : back);
    }
    return create(reversed);
}

void Spawn::setDuration(float duration) {
    if (duration_ <= 0.0f) {
        Log::write(LogLevel::Warning, "actions", "a Spawn of instants cannot be stretched");
        return;
    }
    // Stretching 2 seconds to 3 gives a factor of 1.5, so a part of 0.5 becomes 0.75. A negative
    // duration counts as 0.
    const double factor = std::max(duration, 0.0f) / static_cast<double>(duration_);
    for (FiniteTimeAction* action : actions_)
        action->setDuration(static_cast<float>(action->getDuration() * factor));
    computeDuration();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned run = ++run_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Set before the part starts, so that a stop() called from within that start reaches this
        // part too.
        running_[i] = true;
        actions_[i]->startWithTarget(target);
        if (run != run_) return;
    }
}

void Spawn::stop() {
    // Bumped before any part is stopped, so that a start or update loop still on the call stack
    // sees the change.
    ++run_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!running_[i]) continue;
        running_[i] = false;
        actions_[i]->stop();
    }
    ActionInterval::stop();
}

// Progress of one part at the spawn's progress t; 1 once the part's own time is up.
double Spawn::progressOf(size_t index, float t) const {
    const float duration = actions_[index]->getDuration();
    if (t == 1.0f || duration <= 0.0f) return 1.0;
    // Passed on unclamped, so an easing that overshoots 1 or dips below 0 reaches the longest
    // parts; shorter ones are clamped below.
    if (duration == duration_) return t;
    // In a spawn of 2 seconds, t = 0.125 is 0.25 seconds, which is progress 0.5 for a part of 0.5
    // seconds.
    const double now = static_cast<double>(t) * duration_;
    if (now >= duration - kTimeEpsilon) return 1.0;
    return std::clamp(now / duration, 0.0, 1.0);
}

void Spawn::update(float t) {
    if (!target_) return;
    const unsigned run = run_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!running_[i]) continue;
        const double progress = progressOf(i, t);
        actions_[i]->update(static_cast<float>(progress));
        if (run != run_) return;
        // A shorter part ends as soon as its progress reaches 1, while one as long as the spawn
        // ends only at t = 1.
        const bool ownTimeUp = progress == 1.0 && (t == 1.0f || actions_[i]->getDuration() < duration_);
        if (ownTimeUp) {
            running_[i] = false;
            actions_[i]->stop();
            if (run != run_) return;
        }
    }
}

}  // namespace engine
