#include "engine/layout/TimelineAction.h"

#include <algorithm>
#include <array>
#include <typeinfo>

#include "engine/layout/AnimationManager.h"
#include "engine/layout/KeyframeTrack.h"
#include "engine/particles/SpareParticleStorage.h"
#include "engine/scene/Node.h"

namespace engine {

TimelineAction* TimelineAction::create(AnimationManager* manager, const LayoutTimeline& timeline,
                                       std::vector<Track> tracks) {
    auto* action = new TimelineAction();
    action->playOf(manager, timeline, std::move(tracks));
    action->autorelease();
    return action;
}

void TimelineAction::restart(AnimationManager* manager, const LayoutTimeline& timeline, std::vector<Track> tracks) {
    originalTarget_ = target_ = nullptr;
    tag_ = INVALID_TAG;
    playOf(manager, timeline, std::move(tracks));
    tracksRunning_ = 0;
    nextCallback_ = nextSound_ = 0;
    stopped_ = false;
    lastPace_ = 0;
}

void TimelineAction::playOf(AnimationManager* manager, const LayoutTimeline& timeline, std::vector<Track> tracks) {
    initWithDuration(timeline.duration);
    manager_ = manager;
    timeline_ = &timeline;
    hasKeyframes_ = !timeline.callbacks.empty() || !timeline.sounds.empty();
    document_ = manager != nullptr ? manager->document_ : nullptr;
    tracks_ = std::move(tracks);
    for (Track& track : tracks_) {
        ActionInterval* action = track.action;
        const bool fromKeyframes = action != nullptr && typeid(*action) == typeid(KeyframeTrack);
        track.keyframes = fromKeyframes ? static_cast<KeyframeTrack*>(action) : nullptr;
    }
}

bool TimelineAction::canReplay(const AnimationManager* manager, const LayoutTimeline& timeline,
                               size_t trackCount) const {
    // A track longer than the timeline still runs: a new play would start its tracks before this
    // action stops it.
    return !stopped_ && manager_.get() == manager && timeline_ == &timeline && tracks_.size() == trackCount &&
           tracksRunning_ == 0;
}

std::vector<TimelineAction::Track> TimelineAction::takeTracks() { return std::move(tracks_); }

void TimelineAction::replay() {
    ++replays_;
    Node* target = originalTarget_;
    initWithDuration(timeline_->duration);
    tag_ = INVALID_TAG;
    startWithTarget(target);
}

TimelineAction::~TimelineAction() {
    if (manager_) manager_->onTimelineStopped(this);
    // The tracks go as they would with the list; the list's storage serves the next play.
    SpareVectors<Track>::give(std::move(tracks_));
}

TimelineAction* TimelineAction::clone() const {
    std::vector<Track> tracks;
    for (const Track& track : tracks_) tracks.push_back({track.node, track.action->clone()});
    TimelineAction* copy = create(manager_.get(), *timeline_, std::move(tracks));
    copy->document_ = document_;
    return copy;
}

void TimelineAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    stopped_ = false;
    nextCallback_ = nextSound_ = 0;
    tracksRunning_ = tracks_.size();
    countsTimeOnly_ = tracks_.empty() && !hasKeyframes_;
    timeCounted_ = 0;
    stepsCounted_ = 0;
    evenPace_ = true;
    for (Track& track : tracks_) {
        track.done = false;
        track.action->startWithTarget(track.node);
    }
}

namespace {

constexpr uint32_t kMostRestingSteps = 1u << 16;
// Steps summed ahead at most for a rest whose count is not kept (the pace changed on the way).
constexpr uint32_t kMostStepsSummedAhead = 1u << 10;

// What ActionInterval's time accounting answers at that elapsed time of that duration.
float progressAt(double elapsed, float duration) {
    const bool done = elapsed >= duration - ActionInterval::kTimeEpsilon;
    const double progress = done ? 1.0 : elapsed / duration;
    return static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

}  // namespace

// The elapsed times of a count of steps of one time from zero, summed as ActionInterval sums
// them, up to the step that ends the duration. Loops count the same few times and durations over
// and over: the last few counts are kept.
struct TimelineAction::EvenCount {
    float pace = 0;
    float duration = 0;
    std::vector<double> times;  // after 0, 1, ... steps
    uint32_t endStep = 0;        // the step that ends it
};

const TimelineAction::EvenCount* TimelineAction::keptCount(float pace, float duration) {
    static std::array<EvenCount, 8> counts;
    static size_t next = 0;
    for (const EvenCount& count : counts)
        if (count.endStep != 0 && count.pace == pace && count.duration == duration) return &count;
    std::vector<double> times;
    times.reserve(static_cast<size_t>(std::min<double>(duration / pace + 3.0, kMostRestingSteps + 2.0)));
    times.push_back(0.0);
    double time = 0;
    do {
        if (times.size() > kMostRestingSteps) return nullptr;
        time += pace;
        times.push_back(time);
    } while (progressAt(time, duration) < 1.f);
    EvenCount& count = counts[next];
    next = (next + 1) % counts.size();
    count.pace = pace;
    count.duration = duration;
    count.endStep = static_cast<uint32_t>(times.size() - 1);
    count.times = std::move(times);
    return &count;
}

float TimelineAction::pace(float dt) const { return dt * (manager_ ? manager_->getAnimationSpeed() : 1.f); }

bool TimelineAction::stepIsDone(float dt) {
    TimelineAction::step(dt);
    return ActionInterval::isDone();
}

void TimelineAction::step(float dt) {
    const float paced = pace(dt);
    if (countsTimeOnly_)
        stepCountingTime(dt, paced);
    else
        update(advance(paced));
}

void TimelineAction::stepCountingTime(float dt, float paced) {
    if (countTime(paced)) {
        // A loop whose last steps had this time, played again on this action from its own
        // completion, rests at once: the time held over the loop's end.
        const bool steadyLoop = steadyPace_ && paced > 0.0f;
        const uint32_t replays = replays_;
        update(1.f);
        // The completion may have changed the pace (the manager's speed) or played something else.
        if (steadyLoop && replays_ != replays && countsTimeOnly_ && !stopped_ && stepsCounted_ == 0 &&
            pace(dt) == paced) {
            pace_ = paced;
            restFor(stepsShortOfTheEnd(paced, true));
        }
        return;
    }
    restFor(stepsShortOfTheEnd(paced, false));
}

bool TimelineAction::catchUpShortOfTheEnd(uint32_t steps, float paced) {
    double time = 0;
    if (evenPace_) {
        const EvenCount* count = paced == pace_ ? evenCountOf(paced) : nullptr;
        if (count == nullptr || stepsCounted_ + steps >= count->endStep) return false;
        time = count->times[stepsCounted_ + steps];
    } else {
        time = timeCounted_;
        for (uint32_t i = 0; i < steps; ++i) {
            time += paced;
            if (progressAt(time, getDuration()) >= 1.f) return false;
        }
    }
    // What countTime would leave after these steps.
    stepsCounted_ += steps;
    timeCounted_ = time;
    steadyPace_ = steps >= 2 || paced == lastPace_;
    lastPace_ = paced;
    setElapsedOfSteps(timeCounted_);
    return true;
}

bool TimelineAction::countTime(float paced) {
    if (stepsCounted_ == 0) pace_ = paced;
    evenPace_ = evenPace_ && paced == pace_;
    steadyPace_ = paced == lastPace_;
    lastPace_ = paced;
    ++stepsCounted_;
    timeCounted_ += std::max(paced, 0.0f);
    return advance(paced) >= 1.f;
}

uint32_t TimelineAction::stepsShortOfTheEnd(float paced, bool heldOverALoop) const {
    // Only a time that held for two steps in a row (or over a loop's end) is likely to hold on
    // (the frame time changes now and then while the game speeds up).
    if (!(paced > 0.0f) || !(steadyPace_ || heldOverALoop)) return 0;
    if (!evenPace_) return stepsAheadShortOfTheEnd(paced);
    const EvenCount* count = evenCountOf(paced);
    return count == nullptr ? 0 : count->endStep - stepsCounted_ - 1;
}

uint32_t TimelineAction::stepsAheadShortOfTheEnd(float paced) const {
    double time = timeCounted_;
    uint32_t steps = 0;
    while (steps < kMostStepsSummedAhead) {
        time += paced;
        if (progressAt(time, getDuration()) >= 1.f) break;
        ++steps;
    }
    return steps;
}

const TimelineAction::EvenCount* TimelineAction::evenCountOf(float paced) const {
    // The kept counts are reused for other times and durations: the one found last still holds
    // while its time and duration are these.
    const EvenCount* last = evenCount_;
    if (last == nullptr || last->pace != paced || last->duration != getDuration())
        evenCount_ = keptCount(paced, getDuration());
    return evenCount_;
}

void TimelineAction::catchUp(uint32_t steps, float dt) {
    if (!countsTimeOnly_) {
        ActionInterval::catchUp(steps, dt);
        return;
    }
    const float paced = pace(dt);
    if (steps != 0 && paced > 0.0f && catchUpShortOfTheEnd(steps, paced)) return;
    for (uint32_t i = 0; i < steps; ++i) {
        if (countTime(paced)) {
            update(1.f);
            return;
        }
    }
}

void TimelineAction::update(float t) {
    RefPtr<TimelineAction> keepAlive(this);
    const float time = t >= 1.f ? timeline_->duration : t * timeline_->duration;
    if (tracksRunning_ != 0) updateTracks(time);
    if (hasKeyframesLeft() && !fireKeyframesUpTo(time)) return;
    if (t >= 1.f && manager_) {
        RefPtr<AnimationManager> manager = manager_;
        manager->onTimelineFinished(this, *timeline_);
    }
}

void TimelineAction::updateTracks(float time) {
    // By index: a track's update may run code that stops this action, which leaves the list.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        Track& track = tracks_[i];
        if (track.done) continue;
        ActionInterval* action = track.action;
        float length = action->getDuration();
        float local = length <= 0 || time >= length ? 1.f : time / length;
        if (track.keyframes != nullptr)
            track.keyframes->updateTo(local);
        else
            action->update(local);
        if (local >= 1.f) {
            track.done = true;
            --tracksRunning_;
            action->stop();
        }
    }
}

bool TimelineAction::fireKeyframesUpTo(float time) {
    // Callbacks before sounds at the same time; each may stop this action.
    while (true) {
        bool callbackDue = nextCallback_ < timeline_->callbacks.size() && timeline_->callbacks[nextCallback_].time <= time;
        bool soundDue = nextSound_ < timeline_->sounds.size() && timeline_->sounds[nextSound_].time <= time;
        if (!callbackDue && !soundDue) return true;
        bool callbackFirst =
            callbackDue && (!soundDue || timeline_->callbacks[nextCallback_].time <= timeline_->sounds[nextSound_].time);
        if (callbackFirst)
            manager_->runCallback(timeline_->callbacks[nextCallback_++].name);
        else
            manager_->playSound(timeline_->sounds[nextSound_++]);
        if (stopped_) return false;
    }
}

void TimelineAction::stop() {
    if (stopped_) return;
    stopped_ = true;
    // Tracks stop with it once they have started (tracksRunning_ counts those not at their end).
    if (tracksRunning_ != 0)
        for (Track& track : tracks_)
            if (!track.done) track.action->stop();
    ActionInterval::stop();
    if (manager_) {
        RefPtr<AnimationManager> manager = std::move(manager_);
        manager->onTimelineStopped(this);
        manager->keepForReuse(this);
    }
}

}  // namespace engine
