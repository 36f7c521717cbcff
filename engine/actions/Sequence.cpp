#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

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
    actions_.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        actions_.push_back(action);
    }
    computeOffsets();
    return true;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) action->release();
}

void Sequence::computeOffsets() {
    starts_.clear();
    starts_.reserve(actions_.size());
    total_ = 0.0;
    for (FiniteTimeAction* action : actions_) {
        starts_.push_back(total_);
        total_ += action->getDuration();
    }
    duration_ = static_cast<float>(total_);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back) {
            Log::write(LogLevel::Warning, "actions", "Sequence has a part without a reverse");
            return nullptr;
        }
        reversed.push_back(back);
    }
    return create(reversed);
}

void Sequence::setDuration(float duration) {
    if (total_ <= 0.0) {
        Log::write(LogLevel::Warning, "actions", "a Sequence of instants cannot be stretched");
        return;
    }
    const double factor = std::max(duration, 0.0f) / total_;
    for (FiniteTimeAction* action : actions_)
        action->setDuration(static_cast<float>(action->getDuration() * factor));
    computeOffsets();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = kNone;
    currentRunning_ = false;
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
    for (; i + 1 < actions_.size(); ++i) {
        const double end = starts_[i] + actions_[i]->getDuration();
        if (now < end - kTimeEpsilon) return i;
    }
    return actions_.size() - 1;
}

void Sequence::startPart(size_t index) {
    current_ = index;
    currentRunning_ = true;
    actions_[index]->startWithTarget(target_);
}

bool Sequence::finishPart(size_t index, unsigned run) {
    actions_[index]->update(1.0f);
    if (run != run_) return false;
    currentRunning_ = false;
    actions_[index]->stop();
    return run == run_;
}

void Sequence::update(float t) {
    if (actions_.empty() || !target_) return;
    const unsigned run = run_;
    const double now = t == 1.0f ? total_ : t * total_;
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

    FiniteTimeAction* part = actions_[found];
    const float duration = part->getDuration();
    if (duration <= 0.0f) {
        if (justStarted) part->update(1.0f);  // an instant runs once
        return;
    }
    // Only the first part sees progress below 0 and only the last above 1 (overshooting easings).
    const bool last = found + 1 == actions_.size();
    double progress = 1.0;
    if (!last || t != 1.0f) {
        progress = (now - starts_[found]) / duration;
        if (found > 0) progress = std::max(progress, 0.0);
        if (!last) progress = std::min(progress, 1.0);
    }
    part->update(static_cast<float>(progress));
}

}  // namespace engine
