#include "engine/actions/DelayedFades.h"

#include <algorithm>
#include <utility>

#include "engine/actions/DelayedFade.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Steps held back at most per request, as a single fade asks for.
constexpr uint32_t kMostQuietSteps = 256;

}  // namespace

DelayedFades* DelayedFades::create() {
    auto* group = new DelayedFades();
    group->autorelease();
    return group;
}

DelayedFades::~DelayedFades() {
    for (DelayedFade* fade : fades()) {
        if (fade != nullptr) fade->release();
    }
}

bool DelayedFades::add(DelayedFade* fade) {
    if (fade == nullptr || stepped_ || fade->group_ != nullptr || fade->getTarget() != nullptr) return false;
    fade->retain();
    fade->group_ = this;
    if (count_ == capacity_) reserve(capacity_ * 2);
    fades_[count_++] = fade;
    ++live_;
    duration_ = std::max(duration_, fade->getDuration());
    if (target_ != nullptr) fade->startWithTarget(target_);
    noteLiveFade(fade);
    return true;
}

void DelayedFades::reserve(size_t fades) {
    if (fades <= capacity_) return;
    auto larger = std::make_unique<DelayedFade*[]>(fades);
    std::copy(fades_, fades_ + count_, larger.get());
    heapFades_ = std::move(larger);
    fades_ = heapFades_.get();
    capacity_ = fades;
}

DelayedFades* DelayedFades::clone() const {
    DelayedFades* copy = create();
    for (const DelayedFade* fade : fades()) {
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
    for (DelayedFade* fade : fades()) {
        if (fade != nullptr) fade->startWithTarget(target);
    }
    planAhead();
}

void DelayedFades::stop() {
    for (DelayedFade* fade : fades()) {
        if (fade != nullptr && fade->getTarget() != nullptr) fade->stop();
    }
    ActionInterval::stop();
}

void DelayedFades::step(float dt) { stepIsDone(dt); }

// Fades are noted in order, so the last one running is the latest noted.
inline void DelayedFades::noteLiveFade(const DelayedFade* fade) {
    nextEnd_ = std::min(nextEnd_, fade->getDuration() - kTimeEpsilon);
    if (fade->isWaiting()) {
        nextStartFrom_ = std::min(nextStartFrom_, fade->fadeFrom_);
    } else if (fade->isRunning()) {
        lastRunning_ = fade;
    }
}


// The clock counts the step as each fade's own time would (see ActionInterval::advance). A step
// in which no fade starts or ends changes only the progress of the fades under way, and of those
// only the last one's shows.
bool DelayedFades::stepIsDone(float dt) {
    restingSteps_ = 0;
    stepped_ = true;
    if (target_ == nullptr) return isDone();
    setElapsedOfSteps(elapsedTime() + std::max(dt, 0.0f));
    beginWrites();
    if (mayChangeAt(elapsedTime())) {
        stepEach();
    } else if (lastRunning_ != nullptr) {
        noteRunning(lastRunning_);
    }
    endWrites();
    if (lastRunning_ == nullptr && live_ != 0 && dt > 0.0f) restFor(quietStepsAhead(dt));
    return isDone();
}

// Each fade steps to the clock as the action manager would step it alone; a done one stops and
// leaves. A fade under way only shows the progress of the time (worked out if it is read), and
// one still waiting that cannot start yet, or one of no length that has jumped, has nothing to do.
void DelayedFades::stepEach() {
    const double elapsed = elapsedTime();
    nextStartFrom_ = nextEnd_ = kNever;
    lastRunning_ = nullptr;
    for (DelayedFade*& fade : std::span(fades_, count_)) {
        if (fade == nullptr) continue;
        if (fade->endsBy(elapsed)) {
            fade->update(1.0f);
            if (latest_ == fade) currentOpacity();  // its progress is read before it goes
            fade->stop();
            std::exchange(fade, nullptr)->release();
            --live_;
            continue;
        }
        if (fade->isRunning()) {
            noteRunning(fade);
        } else if (fade->isWaiting() && mayStartAt(fade->fadeFrom_, elapsed)) {
            fade->update(fade->timeAt(elapsed));
        }
        noteLiveFade(fade);
    }
}

void DelayedFades::planAhead() {
    nextStartFrom_ = nextEnd_ = kNever;
    lastRunning_ = nullptr;
    for (const DelayedFade* fade : fades()) {
        if (fade != nullptr) noteLiveFade(fade);
    }
}

// The same comparison as DelayedFade::endsBy for the end; for the start one that holds a little
// before a fade's own test can (a fade that starts only once it ends is caught by the end).
inline bool DelayedFades::mayChangeAt(double elapsed) const {
    return elapsed >= nextEnd_ || mayStartAt(nextStartFrom_, elapsed);
}

// The steps from now on, each of frame time dt, in which no fade starts or ends.
uint32_t DelayedFades::quietStepsAhead(float dt) const {
    double elapsed = elapsedTime();
    uint32_t steps = 0;
    while (steps < kMostQuietSteps) {
        elapsed += dt;
        if (mayChangeAt(elapsed)) break;
        ++steps;
    }
    return steps;
}

// The group rests only while nothing would change: the held steps only count time.
void DelayedFades::catchUp(uint32_t steps, float dt) { countHeldSteps(steps, dt); }

void DelayedFades::update(float t) {
    if (target_ == nullptr) return;
    beginWrites();
    for (DelayedFade* fade : fades()) {
        if (fade != nullptr) fade->update(t);
    }
    endWrites();
    planAhead();
}

void DelayedFades::beginWrites() {
    opacity_ = target_->getOpacity();
    wrote_ = false;
    latest_ = nullptr;
}

void DelayedFades::noteFade(const DelayedFade* fade, float progress) {
    latest_ = fade;
    latestProgress_ = progress;
    latestFromClock_ = false;
    wrote_ = true;
}

uint8_t DelayedFades::currentOpacity() {
    if (latest_ != nullptr) {
        opacity_ = latest_->opacityAt(latestFromClock_ ? latest_->fadeProgressAt(elapsedTime()) : latestProgress_);
        latest_ = nullptr;
    }
    return opacity_;
}

void DelayedFades::endWrites() {
    if (wrote_) target_->setOpacity(currentOpacity());
}

}  // namespace engine
