#include "engine/actions/DelayedFades.h"

#include <algorithm>
#include <utility>

#include "engine/actions/DelayedFade.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

DelayedFades* DelayedFades::create() {
    auto* group = new DelayedFades();
    group->autorelease();
    return group;
}

DelayedFades::~DelayedFades() {
    for (const Entry& entry : entries()) {
        if (entry.fade != nullptr) entry.fade->release();
    }
}

bool DelayedFades::add(DelayedFade* fade) {
    if (fade == nullptr || stepped_ || fade->group_ != nullptr || fade->getTarget() != nullptr) return false;
    fade->retain();
    fade->group_ = this;
    if (count_ == capacity_) reserve(capacity_ * 2);
    entries_[count_++] = Entry{fade};
    ++live_;
    duration_ = std::max(duration_, fade->getDuration());
    if (target_ != nullptr) fade->startWithTarget(target_);
    return true;
}

void DelayedFades::reserve(size_t fades) {
    if (fades <= capacity_) return;
    auto larger = std::make_unique<Entry[]>(fades);
    std::copy(entries_, entries_ + count_, larger.get());
    heapEntries_ = std::move(larger);
    entries_ = heapEntries_.get();
    capacity_ = fades;
}

DelayedFades* DelayedFades::clone() const {
    DelayedFades* copy = create();
    for (const Entry& entry : entries()) {
        if (entry.fade != nullptr) copy->add(entry.fade->clone());
    }
    return copy;
}

void DelayedFades::setDuration(float duration) {
    Log::format(LogLevel::Warning, "actions", "the fades of a group keep their times (asked for %g s)",
                static_cast<double>(duration));
}

void DelayedFades::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    stepped_ = false;
    for (Entry& entry : entries()) {
        if (entry.fade == nullptr) continue;
        entry.resting = entry.held = 0;
        entry.fade->startWithTarget(target);
    }
}

// Held steps are dropped, as the action manager drops those of an action that leaves.
void DelayedFades::stop() {
    for (const Entry& entry : entries()) {
        if (entry.fade != nullptr && entry.fade->getTarget() != nullptr) entry.fade->stop();
    }
    ActionInterval::stop();
}

void DelayedFades::step(float dt) { stepIsDone(dt); }

// Each fade steps (or rests) as the action manager would step it alone; a done one stops and
// leaves. The group rests only when every fade left rests.
bool DelayedFades::stepIsDone(float dt) {
    restingSteps_ = 0;
    stepped_ = true;
    if (target_ == nullptr) return isDone();
    beginWrites();
    uint32_t fewestRests = UINT32_MAX;  // 0 once a fade left is not resting
    for (Entry& entry : entries()) {
        if (entry.fade == nullptr) continue;
        if (stepEntry(entry, dt)) {
            DelayedFade* fade = std::exchange(entry.fade, nullptr);
            if (latest_ == fade) currentOpacity();  // its progress is read before it goes
            fade->stop();
            fade->release();
            --live_;
            continue;
        }
        fewestRests = std::min(fewestRests, entry.resting);
    }
    endWrites();
    if (fewestRests != 0 && fewestRests != UINT32_MAX) restFor(fewestRests);
    return isDone();
}

// True when the fade is done.
inline bool DelayedFades::stepEntry(Entry& entry, float dt) {
    if (entry.resting != 0) {
        if (dt == entry.restDt) {
            --entry.resting;
            ++entry.held;
            return false;
        }
        entry.resting = 0;
    }
    DelayedFade* fade = entry.fade;
    if (entry.held != 0) {
        fade->catchUp(entry.held, entry.restDt);
        entry.held = 0;
    }
    const bool done = fade->stepIsDone(dt);
    if (fade->waitsSteadily_) {
        entry.resting = fade->waitingStepsAhead(dt);
        entry.restDt = dt;
    }
    return done;
}

// The group rested only while every fade rested at that frame time: the steps are held for each.
void DelayedFades::catchUp(uint32_t steps, float dt) {
    for (Entry& entry : entries()) {
        if (entry.fade == nullptr) continue;
        if (entry.resting >= steps && dt == entry.restDt) {
            entry.resting -= steps;
            entry.held += steps;
            continue;
        }
        if (entry.held != 0) entry.fade->catchUp(entry.held, entry.restDt);
        entry.fade->catchUp(steps, dt);
        entry.resting = entry.held = 0;
    }
}

void DelayedFades::update(float t) {
    if (target_ == nullptr) return;
    beginWrites();
    for (const Entry& entry : entries()) {
        if (entry.fade != nullptr) entry.fade->update(t);
    }
    endWrites();
}

void DelayedFades::beginWrites() {
    opacity_ = target_->getOpacity();
    wrote_ = false;
    latest_ = nullptr;
}

void DelayedFades::noteFade(const DelayedFade* fade, float progress) {
    latest_ = fade;
    latestProgress_ = progress;
    latestFromSteps_ = false;
    wrote_ = true;
}

uint8_t DelayedFades::currentOpacity() {
    if (latest_ != nullptr) {
        opacity_ = latest_->opacityAt(latestFromSteps_ ? latest_->progressOfSteps() : latestProgress_);
        latest_ = nullptr;
    }
    return opacity_;
}

void DelayedFades::endWrites() {
    if (wrote_) target_->setOpacity(currentOpacity());
}

}  // namespace engine
