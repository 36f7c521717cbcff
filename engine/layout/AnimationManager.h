#pragma once
// The timelines of one layout file, played on the nodes that file built. Each file read (the
// top file and every nested one) gets its own manager, whose root is that file's root node.
//
// Playing a timeline stops the one running, sets every animated property of the file to its
// value at time 0 of the new timeline (or to its base value when the timeline leaves it alone),
// and runs one action on the root that drives every track, fires the callback and sound
// keyframes at their times and, at the duration, with every track on its end value, reports the
// completion to the delegate and the completion callback. A timeline the file does not have
// changes nothing and reports its completion on the next frame. Nothing completes inside the
// call that started it. The timelines follow the root: they pause while it is outside the
// running scene and stop when it is cleaned up.
//
// Lifetime: the manager retains the animated nodes other than its root; the root is expected
// to hold the manager (a layer keeps its file's manager), not the other way round.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/TimelineAction.h"
#include "engine/layout/TimelineProperties.h"

namespace engine {

class Action;
class AnimationManagerDelegate;
class Node;
class TimelineAction;

class AnimationManager : public Ref {
public:
    static constexpr const char* DEFAULT_TIMELINE = "Default Timeline";

    // The nodes of one file that carry keyframes, with the node descriptions they were read from.
    using AnimatedNodes = std::vector<std::pair<const LayoutNodeSpec*, Node*>>;

    // Every play request, for tests.
    struct PlayRecord {
        std::string file;
        std::string timeline;
        bool found;
    };

    // Autoreleased. A null document gives a manager without timelines.
    static AnimationManager* create(std::shared_ptr<const LayoutDocument> document, const std::string& file,
                                    Node* root, const AnimatedNodes& nodes);
    ~AnimationManager() override;

    void playTimeline(const std::string& name);
    // Seconds; 0 for a timeline the file does not have.
    float getTimelineDuration(const std::string& name) const;
    bool hasTimeline(const std::string& name) const;
    std::vector<std::string> getTimelineNames() const;
    // The timeline played when the file was read; "" for none.
    std::string getAutoPlayTimeline() const;
    // "" when none is running.
    const std::string& getRunningTimelineName() const;
    bool isTimelineRunning() const { return running_ != nullptr; }

    // Not retained; whoever sets a delegate clears it before the delegate goes.
    void setDelegate(AnimationManagerDelegate* delegate) { delegate_ = delegate; }
    AnimationManagerDelegate* getDelegate() const { return delegate_; }
    // Called after the delegate, with the completed timeline's name.
    void setCompletedCallback(std::function<void(const std::string&)> callback) {
        completedCallback_ = std::move(callback);
    }
    // The function callback keyframes of that name run.
    void setCallFunc(const std::string& name, std::function<void()> function);

    // Multiplies the pace of the running and every later timeline.
    void setAnimationSpeed(float speed);
    float getAnimationSpeed() const { return speed_; }

    // An autoreleased action replaying the node's tracks of the named timeline on whatever node
    // runs it (all tracks together), with every position moved by the offset; null when the
    // timeline has no tracks for the node.
    Action* getNodeAniByName(const std::string& timeline, Node* node, const Vec2& offset) const;

    Node* getRootNode() const { return root_; }
    const std::string& getFileName() const { return file_; }

    static const std::vector<PlayRecord>& playRecords();
    static void clearPlayRecords();
    // Whether plays are recorded (they are by default). A long run that reads no record turns
    // it off, so that a looping timeline costs no copy.
    static void setRecordingPlays(bool recording);
    static bool isRecordingPlays();

private:
    friend class TimelineAction;

    // A start value of a built-in property, read into the fields its setter takes.
    struct DecodedValue {
        float x = 0;
        float y = 0;
        Color3B color;
        uint8_t byte = 0;
        bool flag = false;
    };
    // One property a timeline's start sets on one animated node (by its place in the node list):
    // the animator and the value it sets, read at once for a built-in animator.
    struct StartValue {
        const TimelinePropertyAnimator* animator = nullptr;
        size_t node = 0;
        const json11::Json* value = nullptr;
        TimelineBuiltIn builtIn = TimelineBuiltIn::None;  // the animator's when the value was read
        DecodedValue decoded;
    };

    // One track a timeline plays: the animated node, the property, its animator (null when none
    // is registered) and its keyframes.
    struct TrackSource {
        size_t node;
        const std::string* property;
        const TimelinePropertyAnimator* animator;
        const std::vector<LayoutKeyframe>* keyframes;
    };
    // What playing a timeline takes from the file, worked out at its first play, so that a
    // looping timeline plays without a search. It depends on the document, the animated nodes'
    // descriptions in their order and the registered animators only, so the managers of every
    // read of one file share it (hundreds of layers of a few files are read per level).
    struct TimelinePlan {
        std::weak_ptr<const LayoutDocument> document;
        uint64_t animators = 0;  // the generation of the animators it was made with
        std::vector<const LayoutNodeSpec*> nodeSpecs;
        std::vector<StartValue> startValues;
        std::vector<TrackSource> tracks;
    };
    using SharedPlan = std::shared_ptr<const TimelinePlan>;

    AnimationManager() = default;
    // Null for a timeline the file does not have. A loop asks for the timeline found last again
    // and again: that answer takes no call.
    const LayoutTimeline* timelineNamed(const std::string& name) {
        if (lastNamed_ != nullptr && lastNamed_->name == name) return lastNamed_;
        return findTimeline(name);
    }
    const LayoutTimeline* findTimeline(const std::string& name);
    // The same for the plan made last, while the animators it was made with are registered.
    const TimelinePlan& planOf(const LayoutTimeline& timeline) {
        if (lastPlanned_ == &timeline && lastPlan_->animators == TimelineProperties::generation()) return *lastPlan_;
        return findPlan(timeline);
    }
    const TimelinePlan& findPlan(const LayoutTimeline& timeline);
    // The plans of every manager, by timeline (a timeline lives in one document).
    static std::unordered_map<const LayoutTimeline*, SharedPlan>& sharedPlans();
    // The plan other managers of the same file made, or a new one.
    SharedPlan sharedPlanOf(const LayoutTimeline& timeline) const;
    bool fits(const TimelinePlan& plan) const;
    TimelinePlan makePlan(const LayoutTimeline& timeline) const;
    void applyStartValues(const TimelinePlan& plan) const;
    static DecodedValue decode(TimelineBuiltIn property, const json11::Json& value);
    static void setDecoded(Node* node, TimelineBuiltIn property, const DecodedValue& value);
    // Plays the timeline again on the action whose completion asked for it, and on its tracks,
    // when that action stands alone on the root as the new one would: false when it cannot.
    bool replayFinishing(const LayoutTimeline& timeline, const TimelinePlan& plan);
    void reportCompletionNextFrame(const std::string& name);
    void notifyCompleted(const std::string& name);
    // From the driving action.
    // The timeline is one of this manager's document.
    void onTimelineFinished(TimelineAction* action, const LayoutTimeline& timeline);
    void onTimelineStopped(TimelineAction* action);
    // A stopped action without tracks is kept for the next play; it holds no node and no
    // reference to this manager meanwhile.
    void keepForReuse(TimelineAction* action);
    // The tracks of a timeline that played to its end without being played again are kept for
    // its next play (a pooled layer plays one timeline over and over): with the animators they
    // were made with, when they move no root (a kept root would keep its own manager).
    void keepTracksOf(TimelineAction* action, const LayoutTimeline& timeline);
    // The kept tracks when they play the timeline as new ones would; none otherwise.
    std::vector<TimelineAction::Track> keptTracksFor(const LayoutTimeline& timeline, const TimelinePlan& plan);
    std::vector<TimelineAction::Track> buildTracks(const TimelinePlan& plan) const;
    RefPtr<TimelineAction> actionFor(const LayoutTimeline& timeline, std::vector<TimelineAction::Track> tracks);
    void runCallback(const std::string& name);
    void playSound(const LayoutSoundKey& sound);

    std::shared_ptr<const LayoutDocument> document_;
    std::string file_;
    Node* root_ = nullptr;
    AnimatedNodes nodes_;  // retained, but for the root
    std::map<std::string, std::function<void()>> callFuncs_;
    AnimationManagerDelegate* delegate_ = nullptr;
    std::function<void(const std::string&)> completedCallback_;
    TimelineAction* running_ = nullptr;  // its timeline is the running one
    TimelineAction* finishing_ = nullptr;  // the action reporting its completion
    RefPtr<TimelineAction> spare_;
    // The action started last, while it plays tracks that may be kept, and the animators'
    // revision the tracks were made with.
    const TimelineAction* keepable_ = nullptr;
    uint64_t keepableRevision_ = 0;
    struct KeptTracks {
        const LayoutTimeline* timeline = nullptr;
        uint64_t revision = 0;
        std::vector<TimelineAction::Track> tracks;
    };
    KeptTracks kept_;
    float speed_ = 1;
    unsigned missingCount_ = 0;
    std::vector<std::pair<const LayoutTimeline*, SharedPlan>> plans_;
    // The last timeline found by name and the last one planned (loops play one timeline over).
    const LayoutTimeline* lastNamed_ = nullptr;
    const LayoutTimeline* lastPlanned_ = nullptr;
    const TimelinePlan* lastPlan_ = nullptr;
};

// Node -> manager of every file one read touched.
using AnimationManagerMap = std::map<Node*, RefPtr<AnimationManager>>;

}  // namespace engine
