#pragma once
// The action that plays one timeline of an animation manager. It runs on the manager's root and
// drives the tracks of every animated node itself, so that within a frame the tracks move first,
// then the callback and sound keyframes of that stretch of time fire, and the completion comes
// last, with every track on its end value.
#include <memory>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutDocument.h"

namespace engine {

class AnimationManager;
class KeyframeTrack;
class Node;

class TimelineAction final : public ActionInterval {
public:
    struct Track {
        RefPtr<Node> node;
        RefPtr<ActionInterval> action;
        bool done = false;  // at its end and stopped
        // The action when it plays from keyframes (set by the timeline's action): stepped
        // without a virtual call.
        KeyframeTrack* keyframes = nullptr;
    };

    // Autoreleased. The timeline is read where it is: a manager's lives in its document, which the
    // action holds; without a manager the caller keeps it.
    static TimelineAction* create(AnimationManager* manager, const LayoutTimeline& timeline, std::vector<Track> tracks);
    // An action dropped without stop() (its root cleaned up) still tells its manager.
    ~TimelineAction() override;
    // Makes a stopped action play a timeline anew, as a fresh one from create() would (not
    // autoreleased): a looping timeline need not make a new action for every loop.
    void restart(AnimationManager* manager, const LayoutTimeline& timeline, std::vector<Track> tracks);
    bool hasTracks() const { return !tracks_.empty(); }
    // The tracks, for a later play of the same timeline (after canReplay: they are at their end).
    std::vector<Track> takeTracks();
    // Whether replay() can play this timeline of the manager again on this action: it plays it
    // now, on as many tracks as a new play would build, every one of them at its end, and has not
    // stopped.
    bool canReplay(const AnimationManager* manager, const LayoutTimeline& timeline, size_t trackCount) const;
    // Plays the same timeline again from its start on the same tracks, as a fresh action started
    // on the same target would, while the target's action list still holds this one (a timeline
    // replayed from its own completion): the loop goes on without a new action or new tracks.
    void replay();

    TimelineAction* clone() const override;
    void startWithTarget(Node* target) override;
    // A timeline that only counts time asks its action manager to hold back the steps before the
    // one that ends it.
    void step(float dt) override;
    bool stepIsDone(float dt) override;
    void catchUp(uint32_t steps, float dt) override;
    void update(float t) override;
    void stop() override;

    const std::string& getTimelineName() const { return timeline_->name; }

private:
    struct EvenCount;

    TimelineAction() = default;
    void updateTracks(float time);
    bool hasKeyframesLeft() const {
        return hasKeyframes_ &&
               (nextCallback_ < timeline_->callbacks.size() || nextSound_ < timeline_->sounds.size());
    }
    void playOf(AnimationManager* manager, const LayoutTimeline& timeline, std::vector<Track> tracks);
    // False when something the keyframe ran stopped this action.
    bool fireKeyframesUpTo(float time);
    // The count of that time over this duration; null when it would take too many steps.
    const EvenCount* evenCountOf(float paced) const;
    static const EvenCount* keptCount(float pace, float duration);
    float pace(float dt) const;
    // A step of a timeline that only counts time.
    void stepCountingTime(float dt, float paced);
    // Counts a step of the time as ActionInterval does; true when the timeline has reached its end.
    bool countTime(float paced);
    // Counts held steps of that time at once, as countTime would one by one; false (nothing
    // counted) when one of them would end the timeline.
    bool catchUpShortOfTheEnd(uint32_t steps, float paced);
    // How many more steps of that time leave the timeline short of its end.
    uint32_t stepsShortOfTheEnd(float paced, bool heldOverALoop) const;
    // The same summed step by step from the time counted, for a pace that changed on the way.
    uint32_t stepsAheadShortOfTheEnd(float paced) const;

    // What a step that moves the tracks reads comes first, next to the base's time: with it the
    // step touches the first two cache lines of the action only.
    bool stopped_ = false;
    // Whether the timeline has callback or sound keyframes (most have neither).
    bool hasKeyframes_ = false;
    // Without tracks or keyframes there is nothing to do before the end.
    bool countsTimeOnly_ = false;
    // Counting time only: the elapsed time summed as ActionInterval sums it, the steps since the
    // start, whether they all had the same time (pace_), and whether the last step had the time
    // of the one before it (lastPace_, over a replay too).
    bool evenPace_ = true;
    bool steadyPace_ = false;
    RefPtr<AnimationManager> manager_;  // kept until the action stops
    const LayoutTimeline* timeline_ = nullptr;
    std::vector<Track> tracks_;
    size_t tracksRunning_ = 0;  // started and not at their end
    size_t nextCallback_ = 0;
    size_t nextSound_ = 0;
    uint32_t stepsCounted_ = 0;
    uint32_t replays_ = 0;  // plays again from its own completion
    double timeCounted_ = 0;
    float pace_ = 0;
    float lastPace_ = 0;
    mutable const EvenCount* evenCount_ = nullptr;  // the count looked up last
    std::shared_ptr<const LayoutDocument> document_;  // the manager's, which holds the timeline
};

}  // namespace engine
