#include "engine/actions/DelayedFades.h"

#include <algorithm>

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
    for (DelayedFade* fade : fades_) {
        if (fade != nullptr) fade->release();
    }
}

bool DelayedFades::add(DelayedFade* fade) {
    if (fade == nullptr || stepped_ || fade->group_ != nullptr || fade->getTarget() != nullptr) return false;
    fade->retain();
    fade->group_ = this;
    fades_.push_back(fade);
    ++live_;
    duration_ = std::max(duration_, fade->getDuration());
    if (target_ != nullptr) fade->startWithTarget(target_);
    return true;
}

DelayedFades* DelayedFades::clone() const {
    DelayedFades* copy = create();
    for (const DelayedFade* fade : fades_) {
        if (fade != nullptr) copy->add(fade->clone());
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
    for (DelayedFade* fade : fades_) {
        if (fade != nullptr) fade->startWithTarget(target);
    }
}

void DelayedFades::stop() {
    for (DelayedFade* fade : fades_) {
        if (fade != nullptr && fade->getTarget() != nullptr) fade->stop();
    }
    ActionInterval::stop();
}

void DelayedFades::step(float dt) { stepIsDone(dt); }

// Each fade steps as the action manager would step it alone; a done one stops and leaves. The
// group rests only when every fade left waits as a fade alone would rest.
bool DelayedFades::stepIsDone(float dt) {
    restingSteps_ = 0;
    stepped_ = true;
    if (target_ == nullptr) return isDone();
    beginWrites();
    bool allWait = true;
    for (DelayedFade*& fade : fades_) {
        if (fade == nullptr) continue;
        const bool done = fade->stepIsDone(dt);
        allWait = allWait && fade->waitsSteadily_;
        if (done) {
            if (latest_ == fade) currentOpacity();  // its progress is read before it goes
            fade->stop();
            fade->release();
            fade = nullptr;
            --live_;
        }
    }
    endWrites();
    if (allWait && live_ != 0) restFor(fewestWaitingSteps(dt));
    return isDone();
}

uint32_t DelayedFades::fewestWaitingSteps(float dt) const {
    uint32_t fewest = UINT32_MAX;
    for (const DelayedFade* fade : fades_) {
        if (fade != nullptr) fewest = std::min(fewest, fade->waitingStepsAhead(dt));
    }
    return fewest;
}

void DelayedFades::catchUp(uint32_t steps, float dt) {
    for (DelayedFade* fade : fades_) {
        if (fade != nullptr) fade->catchUp(steps, dt);
    }
}

void DelayedFades::update(float t) {
    if (target_ == nullptr) return;
    beginWrites();
    for (DelayedFade* fade : fades_) {
        if (fade != nullptr) fade->update(t);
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
    wrote_ = true;
}

uint8_t DelayedFades::currentOpacity() {
    if (latest_ != nullptr) {
        opacity_ = latest_->opacityAt(latestProgress_);
        latest_ = nullptr;
    }
    return opacity_;
}

void DelayedFades::endWrites() {
    if (wrote_) target_->setOpacity(currentOpacity());
}

}  // namespace engine
