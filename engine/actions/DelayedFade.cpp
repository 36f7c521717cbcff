#include "engine/actions/DelayedFade.h"

#include <algorithm>

#include "engine/actions/DelayedFades.h"
#include "engine/actions/Interpolation.h"
#include "engine/actions/TweenFunction.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Steps held back at most per request, as a sequence asks for.
constexpr uint32_t kMostWaitingSteps = 256;

}  // namespace

DelayedFade* DelayedFade::create(float delay, float duration, uint8_t opacity) {
    auto* action = new DelayedFade();
    action->init(delay, duration, opacity, false, 1.0f);
    action->autorelease();
    return action;
}

DelayedFade* DelayedFade::createEasedIn(float delay, float duration, uint8_t opacity, float rate) {
    auto* action = new DelayedFade();
    action->init(delay, duration, opacity, true, rate);
    action->autorelease();
    return action;
}

void DelayedFade::init(float delay, float duration, uint8_t opacity, bool eased, float rate) {
    // Each part takes its duration as a part of its own would (a negative one counts as 0).
    FiniteTimeAction::setDuration(delay);
    delay_ = duration_;
    FiniteTimeAction::setDuration(duration);
    fade_ = duration_;
    toOpacity_ = opacity;
    eased_ = eased;
    rate_ = rate;
    computeTotal();
}

// The sums a sequence of the two parts makes: the fade starts at 0 + delay, the whole lasts
// that plus the fade, and a time counts as past the delay from kTimeEpsilon before its end.
void DelayedFade::computeTotal() {
    total_ = 0.0;
    total_ += delay_;
    fadeFrom_ = total_ - kTimeEpsilon;
    total_ += fade_;
    duration_ = static_cast<float>(total_);
}

DelayedFade* DelayedFade::clone() const {
    return eased_ ? createEasedIn(delay_, fade_, toOpacity_, rate_) : create(delay_, fade_, toOpacity_);
}

void DelayedFade::setDuration(float duration) {
    if (group_ != nullptr) {
        Log::write(LogLevel::Warning, "actions", "a delayed fade in a group keeps its times");
        return;
    }
    // Held steps belong to the old times.
    if (target_ != nullptr && target_->getActionManager() != nullptr) target_->getActionManager()->wakeAction(this);
    if (total_ <= 0.0) {
        Log::write(LogLevel::Warning, "actions", "a delayed fade of no length cannot be stretched");
        return;
    }
    const double factor = std::max(duration, 0.0f) / total_;
    delay_ = static_cast<float>(delay_ * factor);
    fade_ = static_cast<float>(fade_ * factor);
    computeTotal();
}

void DelayedFade::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    phase_ = Phase::Unstarted;
    lastDt_ = -1.0f;
}

void DelayedFade::stop() {
    phase_ = Phase::Over;
    ActionInterval::stop();
}

void DelayedFade::step(float dt) { stepBy(dt); }

bool DelayedFade::stepIsDone(float dt) {
    stepBy(dt);
    return isDone();
}

// The progress update() would be handed by a step that left the time there, as a fade's.
float DelayedFade::fadeProgressAt(double elapsed) const {
    const float t = timeAt(elapsed);
    if (t == 1.0f) return 1.0f;
    return static_cast<float>(std::max((t * total_ - static_cast<double>(delay_)) / fade_, 0.0));
}

inline void DelayedFade::stepBy(float dt) {
    restingSteps_ = 0;
    updateAt(advance(dt));
    const bool steady = dt == lastDt_;
    lastDt_ = dt;
    if (phase_ == Phase::Waiting && steady && target_ && dt > 0.0f && !isDone()) restFor(waitingStepsAhead(dt));
}

// The steps from now on that would stay inside the delay, short of the end: the same sums and
// comparisons as advance() and update() make.
uint32_t DelayedFade::waitingStepsAhead(float dt) const {
    double elapsed = elapsedTime();
    uint32_t steps = 0;
    while (steps < kMostWaitingSteps) {
        elapsed += dt;
        if (elapsed >= duration_ - kTimeEpsilon) break;
        const float t = static_cast<float>(elapsed / duration_);
        const double now = t == 1.0f ? total_ : t * total_;
        if (!(now < fadeFrom_)) break;
        ++steps;
    }
    return steps;
}

void DelayedFade::catchUp(uint32_t steps, float dt) { countHeldSteps(steps, dt); }

void DelayedFade::update(float t) { updateAt(t); }

inline void DelayedFade::updateAt(float t) {
    if (target_ == nullptr) return;
    const double now = t == 1.0f ? total_ : t * total_;
    const bool pastDelay = !(now < fadeFrom_);
    switch (phase_) {
        case Phase::Unstarted:
        case Phase::Waiting:
            if (!pastDelay) {
                phase_ = Phase::Waiting;
                return;
            }
            // The fade starts from the opacity the target has now; one of no length jumps to its end.
            phase_ = Phase::Fading;
            fromOpacity_ = startOpacity();
            if (fade_ <= 0.0f) {
                fadeTo(1.0f);
                return;
            }
            break;
        case Phase::Fading:
            if (!pastDelay) {
                // Time stepped back into the delay (the times were stretched): the fade rewinds.
                phase_ = Phase::Waiting;
                fadeTo(0.0f);
                return;
            }
            if (fade_ <= 0.0f) return;
            break;
        case Phase::Over: return;
    }
    double progress = 1.0;
    if (t != 1.0f) progress = std::max((now - static_cast<double>(delay_)) / fade_, 0.0);
    fadeTo(static_cast<float>(progress));
}

uint8_t DelayedFade::opacityAt(float progress) const {
    const float eased = !eased_ || progress == 0.0f || progress == 1.0f ? progress : tweenfunc::easeIn(progress, rate_);
    return interpolation::lerpByte(fromOpacity_, toOpacity_, eased);
}

inline uint8_t DelayedFade::startOpacity() const {
    return group_ != nullptr ? group_->currentOpacity() : target_->getOpacity();
}

inline void DelayedFade::fadeTo(float progress) {
    if (group_ != nullptr) {
        group_->noteFade(this, progress);
    } else {
        target_->setOpacity(opacityAt(progress));
    }
}

}  // namespace engine
