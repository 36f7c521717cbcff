#include "engine/layout/TimelineAction.h"

#include <algorithm>

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"

namespace engine {

TimelineAction* TimelineAction::create(AnimationManager* manager, const LayoutTimeline& timeline,
                                       std::vector<Track> tracks) {
    auto* action = new TimelineAction();
    action->initWithDuration(timeline.duration);
    action->manager_ = manager;
    action->timeline_ = timeline;
    action->source_ = &timeline;
    action->tracks_ = std::move(tracks);
    action->autorelease();
    return action;
}

void TimelineAction::restart(AnimationManager* manager, const LayoutTimeline& timeline, std::vector<Track> tracks) {
    initWithDuration(timeline.duration);
    originalTarget_ = target_ = nullptr;
    tag_ = INVALID_TAG;
    manager_ = manager;
    timeline_ = timeline;
    source_ = &timeline;
    tracks_ = std::move(tracks);
    trackDone_.clear();
    nextCallback_ = nextSound_ = 0;
    stopped_ = false;
}

bool TimelineAction::canReplay(const AnimationManager* manager, const LayoutTimeline& timeline,
                               size_t trackCount) const {
    // A track longer than the timeline still runs: a new play would start its tracks before this
    // action stops it.
    return !stopped_ && manager_.get() == manager && source_ == &timeline && tracks_.size() == trackCount &&
           std::find(trackDone_.begin(), trackDone_.end(), false) == trackDone_.end();
}

void TimelineAction::replay() {
    Node* target = originalTarget_;
    initWithDuration(timeline_.duration);
    tag_ = INVALID_TAG;
    startWithTarget(target);
}

TimelineAction::~TimelineAction() {
    if (manager_) manager_->onTimelineStopped(this);
}

TimelineAction* TimelineAction::clone() const {
    std::vector<Track> tracks;
    for (const Track& track : tracks_) tracks.push_back({track.node, track.action->clone()});
    TimelineAction* copy = create(manager_.get(), timeline_, std::move(tracks));
    copy->source_ = source_;
    return copy;
}

void TimelineAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    stopped_ = false;
    nextCallback_ = nextSound_ = 0;
    trackDone_.assign(tracks_.size(), false);
    countsTimeOnly_ = tracks_.empty() && timeline_.callbacks.empty() && timeline_.sounds.empty();
    for (Track& track : tracks_) track.action->startWithTarget(track.node);
}

void TimelineAction::step(float dt) {
    float speed = manager_ ? manager_->getAnimationSpeed() : 1.f;
    const float t = advance(dt * speed);
    if (t < 1.f && countsTimeOnly_) return;
    update(t);
}

void TimelineAction::update(float t) {
    RefPtr<TimelineAction> keepAlive(this);
    const float time = t >= 1.f ? timeline_.duration : t * timeline_.duration;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (trackDone_[i]) continue;
        ActionInterval* action = tracks_[i].action;
        float length = action->getDuration();
        float local = length <= 0 || time >= length ? 1.f : time / length;
        action->update(local);
        if (local >= 1.f) {
            trackDone_[i] = true;
            action->stop();
        }
    }
    if (!fireKeyframesUpTo(time)) return;
    if (t >= 1.f && manager_) {
        RefPtr<AnimationManager> manager = manager_;
        manager->onTimelineFinished(this, timeline_.name);
    }
}

bool TimelineAction::fireKeyframesUpTo(float time) {
    // Callbacks before sounds at the same time; each may stop this action.
    while (true) {
        bool callbackDue = nextCallback_ < timeline_.callbacks.size() && timeline_.callbacks[nextCallback_].time <= time;
        bool soundDue = nextSound_ < timeline_.sounds.size() && timeline_.sounds[nextSound_].time <= time;
        if (!callbackDue && !soundDue) return true;
        bool callbackFirst =
            callbackDue && (!soundDue || timeline_.callbacks[nextCallback_].time <= timeline_.sounds[nextSound_].time);
        if (callbackFirst)
            manager_->runCallback(timeline_.callbacks[nextCallback_++].name);
        else
            manager_->playSound(timeline_.sounds[nextSound_++]);
        if (stopped_) return false;
    }
}

void TimelineAction::stop() {
    if (stopped_) return;
    stopped_ = true;
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (i < trackDone_.size() && !trackDone_[i]) tracks_[i].action->stop();
    ActionInterval::stop();
    if (manager_) {
        RefPtr<AnimationManager> manager = std::move(manager_);
        manager->onTimelineStopped(this);
        manager->keepForReuse(this);
    }
}

}  // namespace engine
