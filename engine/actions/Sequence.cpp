#include "engine/actions/Sequence.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "engine/actions/DelayTime.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Steps held back at most per request: the steps ahead are looked at one by one.
constexpr uint32_t kMostWaitingSteps = 256;

}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return create(std::span<FiniteTimeAction* const>(actions.data(), actions.size()));
}

Sequence* Sequence::create(std::span<FiniteTimeAction* const> actions) {
    auto* sequence = new Sequence();
    sequence->init(actions);
    sequence->autorelease();
    return sequence;
}

bool Sequence::init(std::span<FiniteTimeAction* const> actions) {
    const size_t parts = static_cast<size_t>(std::count_if(actions.begin(), actions.end(),
                                                           [](const FiniteTimeAction* action) { return action; }));
    if (parts > kInlineParts) {
        heapActions_ = std::make_unique<FiniteTimeAction*[]>(parts);
        heapStarts_ = std::make_unique<double[]>(parts);
        actions_ = heapActions_.get();
        starts_ = heapStarts_.get();
    }
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        actions_[count_++] = action;
    }
    computeOffsets();
    return true;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : getActions()) action->release();
}

void Sequence::computeOffsets() {
    total_ = 0.0;
    for (size_t i = 0; i < count_; ++i) {
        starts_[i] = total_;
        total_ += actions_[i]->getDuration();
    }
    duration_ = static_cast<float>(total_);
    if (currentRunning_) noteRunningSpan();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : getActions()) copies.push_back(action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (size_t i = count_; i-- > 0;) {
        FiniteTimeAction* back = actions_[i]->reverse();
        if (!back) {
            Log::write(LogLevel::Warning, "actions", "Sequence has a part without a reverse");
            return nullptr;
        }
        reversed.push_back(back);
    }
    return create(reversed);
}

void Sequence::setDuration(float duration) {
    // Held steps belong to the old part times.
    if (target_ != nullptr && target_->getActionManager() != nullptr) target_->getActionManager()->wakeAction(this);
    if (total_ <= 0.0) {
        Log::write(LogLevel::Warning, "actions", "a Sequence of instants cannot be stretched");
        return;
    }
    const double factor = std::max(duration, 0.0f) / total_;
    for (FiniteTimeAction* action : getActions())
        action->setDuration(static_cast<float>(action->getDuration() * factor));
    computeOffsets();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = kNone;
    currentRunning_ = false;
    lastDt_ = -1.0f;
    ++run_;
}

void Sequence::stop() {
    ++run_;
    if (currentRunning_) {
        currentRunning_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

// The first part that is not over at time `now`, or the last part when all are. Part ends never
// fall (durations are not negative), so when the part before the running one is over, every
// earlier part is too and the search starts at the running part.
inline size_t Sequence::partAt(double now) const {
    size_t i = 0;
    if (current_ != kNone && current_ > 0) {
        const size_t before = current_ - 1;
        if (!(now < starts_[before] + actions_[before]->getDuration() - kTimeEpsilon)) i = current_;
    }
    for (; i + 1 < count_; ++i) {
        const double end = starts_[i] + actions_[i]->getDuration();
        if (now < end - kTimeEpsilon) return i;
    }
    return count_ - 1;
}

void Sequence::noteRunningSpan() {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const size_t i = current_;
    const float duration = actions_[i]->getDuration();
    runningFrom_ = i == 0 ? -kInfinity : starts_[i - 1] + actions_[i - 1]->getDuration() - kTimeEpsilon;
    runningUntil_ = i + 1 == count_ ? kInfinity : starts_[i] + duration - kTimeEpsilon;
    // An instant has no time of its own that a step falls in: updateOtherPart() finds it and, as
    // updatePart() does for an instant already run, leaves it be.
    if (duration <= 0.0f) runningFrom_ = kInfinity;
    runningStart_ = starts_[i];
    runningPart_ = actions_[i];
    runningLength_ = duration;
    // Only the first part sees progress below 0 and only the last above 1.
    runningFloor_ = i == 0 ? -kInfinity : 0.0;
    runningCeiling_ = i + 1 == count_ ? kInfinity : 1.0;
    runningLast_ = i + 1 == count_;
    runningWaits_ = typeid(*actions_[i]) == typeid(DelayTime);
}

void Sequence::startPart(size_t index) {
    current_ = index;
    currentRunning_ = true;
    noteRunningSpan();
    actions_[index]->startWithTarget(target_);
}

bool Sequence::finishPart(size_t index, unsigned run) {
    actions_[index]->update(1.0f);
    if (run != run_) return false;
    currentRunning_ = false;
    actions_[index]->stop();
    return run == run_;
}

void Sequence::step(float dt) { stepBy(dt); }

bool Sequence::stepIsDone(float dt) {
    stepBy(dt);
    return isDone();
}

inline void Sequence::stepBy(float dt) {
    restingSteps_ = 0;
    updateAt(advance(dt));
    const bool steady = dt == lastDt_;
    lastDt_ = dt;
    if (runningWaits_ && steady && currentRunning_ && target_ && dt > 0.0f && !isDone())
        restFor(waitingStepsAhead(dt));
}

// Whether a step that leaves the time at `elapsed` stays inside the waiting part, short of the
// sequence's end: the same comparisons as advance() and update() make.
inline bool Sequence::staysWaitingAt(double elapsed) const {
    if (elapsed >= duration_ - kTimeEpsilon) return false;
    const float t = static_cast<float>(elapsed / duration_);
    const double now = t == 1.0f ? total_ : t * total_;
    return now >= runningFrom_ && now < runningUntil_;
}

// The steps from now on that stay inside the waiting part, counted over the same sums as advance()
// makes. The time at which update() reads the parts never falls as the elapsed time grows, so the
// times that stay inside form one span: when the first step and a step further on both stay, every
// step between does too, and only their sums need to be made. The estimate of how far on is just a
// guess that the exact tests confirm (or the count starts over step by step).
uint32_t Sequence::waitingStepsAhead(float dt) const {
    double elapsed = elapsedTime();
    uint32_t steps = 0;
    const double end = std::min(duration_ - kTimeEpsilon, runningUntil_ * (duration_ / total_));
    const double room = (end - elapsed) / dt;
    if (room > 3.0) {
        const auto ahead = static_cast<uint32_t>(std::min(room * (1.0 - 1e-6) - 2.0, double{kMostWaitingSteps}));
        double far = elapsed;
        for (uint32_t i = 0; i < ahead; ++i) far += dt;
        if (staysWaitingAt(elapsed + dt) && staysWaitingAt(far)) {
            elapsed = far;
            steps = ahead;
        }
    }
    while (steps < kMostWaitingSteps) {
        elapsed += dt;
        if (!staysWaitingAt(elapsed)) break;
        ++steps;
    }
    return steps;
}

void Sequence::catchUp(uint32_t steps, float dt) { countHeldSteps(steps, dt); }

void Sequence::update(float t) { updateAt(t); }

inline void Sequence::updateAt(float t) {
    const double now = t == 1.0f ? total_ : t * total_;
    // Most steps fall inside the running part: partAt() would find it again.
    if (currentRunning_ && now >= runningFrom_ && now < runningUntil_ && target_) {
        updateRunningPart(t, now);
    } else {
        updateOtherPart(t, now);
    }
}

// updatePart() for the running part, from what noteRunningSpan() kept.
inline void Sequence::updateRunningPart(float t, double now) {
    double progress = 1.0;
    if (!(t == 1.0f && runningLast_))
        progress = std::min(std::max((now - runningStart_) / runningLength_, runningFloor_), runningCeiling_);
    runningPart_->update(static_cast<float>(progress));
}

// Out of line, so that the step within the running part stays small.
[[gnu::noinline]] void Sequence::updateOtherPart(float t, double now) {
    if (count_ == 0 || !target_) return;
    const unsigned run = run_;
    const size_t found = partAt(now);
    bool justStarted = false;

    if (current_ == kNone || found > current_) {
        // Finish the running part and pass through every part in between.
        if (current_ != kNone && currentRunning_ && !finishPart(current_, run)) return;
        for (size_t i = current_ == kNone ? 0 : current_ + 1; i < found; ++i) {
            startPart(i);
            if (!finishPart(i, run)) return;
        }
        startPart(found);
        justStarted = true;
    } else if (found < current_) {
        // Stepping back (an overshooting easing): rewind the running part, restart the earlier.
        if (currentRunning_) {
            actions_[current_]->update(0.0f);
            if (run != run_) return;
            currentRunning_ = false;
            actions_[current_]->stop();
        }
        startPart(found);
        justStarted = true;
    }
    updatePart(found, t, now, justStarted);
}

inline void Sequence::updatePart(size_t found, float t, double now, bool justStarted) {
    FiniteTimeAction* part = actions_[found];
    const float duration = part->getDuration();
    if (duration <= 0.0f) {
        if (justStarted) part->update(1.0f);  // an instant runs once
        return;
    }
    // Only the first part sees progress below 0 and only the last above 1 (overshooting easings).
    const bool last = found + 1 == count_;
    double progress = 1.0;
    if (!last || t != 1.0f) {
        progress = (now - starts_[found]) / duration;
        if (found > 0) progress = std::max(progress, 0.0);
        if (!last) progress = std::min(progress, 1.0);
    }
    part->update(static_cast<float>(progress));
}

}  // namespace engine
