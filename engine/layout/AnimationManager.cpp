/*
 * Turns the keyframes of a file's nodes into a plan, the plan into tracks, and hands those to one
 * action on the root. Control enters at playTimeline, which stops the running action, applies the
 * plan's start values and then replays, reuses or builds the tracks. The action calls back through
 * onTimelineFinished and onTimelineStopped, which clear running_ and settle what stays for the
 * next play. Plans sit in a static map shared by the managers, while each manager remembers its
 * own last lookups so that a loop skips the searches.
 */
#include "engine/layout/AnimationManager.h"

#include <algorithm>
#include <set>

#include "engine/base/RecordHistory.h"

#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/TimelineAction.h"
#include "engine/layout/TimelineProperties.h"
#include "engine/layout/TimelineSound.h"
#include "engine/layout/TimelineTrackBuilder.h"
#include "engine/layout/TimelineValues.h"
#include "engine/particles/SpareParticleStorage.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

constexpr const char* kTag = "layout";

// Created at the first call, so it does not depend on the order in which static objects are built.
std::vector<AnimationManager::PlayRecord>& records() {
    static std::vector<AnimationManager::PlayRecord> list;
    return list;
}

bool recordingPlays = true;

// The value a node's property had when the file was read: the property of that name, if the
// node lists one.
const json11::Json* baseValue(const LayoutNodeSpec& nodeSpec, const std::string& property) {
    // The pointer goes into the node description itself, so it lasts only as long as that does. Of
    // two properties with one name the first wins.
    for (const LayoutProperty& p : nodeSpec.properties)
        if (p.name == property) return &p.value;
    return nullptr;
}

}  // namespace

AnimationManager* AnimationManager::create(std::shared_ptr<const LayoutDocument> document, const std::string& file,
                                           Node* root, const AnimatedNodes& nodes) {
    auto* manager = new AnimationManager();
    manager->document_ = std::move(document);
    manager->file_ = file;
    manager->root_ = root;
    manager->nodes_ = nodes;
    // The root is skipped: it is expected to hold this manager, and retaining it would close a
    // cycle in which neither is freed.
    for (const auto& [nodeSpec, node] : nodes)
        if (node != root) node->retain();
    manager->autorelease();
    return manager;
}

// Mirrors the retains in create. The root is only compared by address, never dereferenced, so it
// may itself be going away at this point.
AnimationManager::~AnimationManager() {
    for (const auto& [nodeSpec, node] : nodes_)
        if (node != root_) node->release();
}

const std::string& AnimationManager::getRunningTimelineName() const {
    // The running action holds its own copy of the timeline; it tells this manager when it stops.
    static const std::string none;
    // The reference may point into the running action, so copy the name before playing or stopping
    // anything.
    return running_ != nullptr ? running_->getTimelineName() : none;
}

bool AnimationManager::hasTimeline(const std::string& name) const {
    return document_ && document_->findTimeline(name) != nullptr;
}

float AnimationManager::getTimelineDuration(const std::string& name) const {
    const LayoutTimeline* timeline = document_ ? document_->findTimeline(name) : nullptr;
    return timeline == nullptr ? 0.f : timeline->duration;
}

std::vector<std::string> AnimationManager::getTimelineNames() const {
    std::vector<std::string> names;
    if (document_)
        for (const LayoutTimeline& timeline : document_->timelines()) names.push_back(timeline.name);
    return names;
}

std::string AnimationManager::getAutoPlayTimeline() const { return document_ ? document_->autoPlay() : ""; }

// Setting a name again replaces its function, also for a timeline already running, since
// runCallback looks the name up when the keyframe fires.
void AnimationManager::setCallFunc(const std::string& name, std::function<void()> function) {
    callFuncs_[name] = std::move(function);
}

void AnimationManager::setAnimationSpeed(float speed) {
    // The steps a resting timeline was spared ran at the old pace.
    if (speed != speed_ && running_ != nullptr && root_ != nullptr) root_->getActionManager()->wakeAction(running_);
    // Must follow the wake, so that the action is woken while the old pace is still in place.
    speed_ = speed;
}

void AnimationManager::playTimeline(const std::string& name) {
    const LayoutTimeline* timeline = timelineNamed(name);
    if (recordingPlays) appendRecord(records(), PlayRecord{file_, name, timeline != nullptr});
    // Tested before the running action is touched, so an unknown name leaves the current timeline
    // playing.
    if (timeline == nullptr || root_ == nullptr) {
        Log::format(LogLevel::Info, kTag, "\"%s\" has no timeline \"%s\"", file_.c_str(), name.c_str());
        reportCompletionNextFrame(name);
        return;
    }
    // running_ holds no reference and onTimelineStopped clears it, so a local reference keeps the
    // action alive through both calls. A play asked for by a completion callback skips this block,
    // because onTimelineFinished has already cleared running_; the finishing action thus stays
    // available for replayFinishing.
    if (running_ != nullptr) {
        // Removing an action does not stop it; the tracks are left where they are.
        RefPtr<TimelineAction> previous(running_);
        previous->stop();
        root_->stopAction(previous);
    }

    const TimelinePlan& plan = planOf(*timeline);
    // Needed on every path below: a property whose keyframes end at time 0 has no track and gets
    // its value only here.
    applyStartValues(plan);
    // A replayed action is still in the root's list, so it must not go through runAction again.
    if (replayFinishing(*timeline, plan)) {
        running_ = finishing_;
        return;
    }
    // An empty list means nothing was kept. A timeline without tracks also lands in buildTracks,
    // which then returns an empty list.
    std::vector<TimelineAction::Track> tracks = keptTracksFor(*timeline, plan);
    const bool kept = !tracks.empty();
    if (!kept) tracks = buildTracks(plan);
    // Worked out before the tracks are moved into the action below, after which this list can no
    // longer be read.
    const bool rootMoves = std::any_of(tracks.begin(), tracks.end(),
                                       [&](const TimelineAction::Track& track) { return track.node.get() == root_; });
    // keptTracksFor empties the tracks but leaves kept_.revision, so it can still be read here.
    const uint64_t revision = kept ? kept_.revision : TimelineProperties::revision();
    RefPtr<TimelineAction> action = actionFor(*timeline, std::move(tracks));
    keepable_ = action->hasTracks() && !rootMoves ? action.get() : nullptr;
    keepableRevision_ = revision;
    running_ = action.get();
    root_->runAction(action.get());
}

std::vector<TimelineAction::Track> AnimationManager::keptTracksFor(const LayoutTimeline& timeline,
                                                                  const TimelinePlan& plan) {
    // The sizes differ when a source gave no action: a plan of three sources with one unbuildable
    // yields two tracks, and such a list is built anew.
    if (kept_.timeline != &timeline || kept_.revision != TimelineProperties::revision() ||
        kept_.tracks.size() != plan.tracks.size())
        return {};
    // Marks the list as handed out, so that a later call does not return the emptied vector as
    // kept.
    kept_.timeline = nullptr;
    return std::move(kept_.tracks);
}

void AnimationManager::keepTracksOf(TimelineAction* action, const LayoutTimeline& timeline) {
    // An action started since then has taken over keepable_, and a changed revision means the
    // tracks were made with outdated animators.
    if (action != keepable_ || keepableRevision_ != TimelineProperties::revision()) return;
    // Not when its completion played it again on its tracks, or stopped it.
    if (!action->canReplay(this, timeline, planOf(timeline).tracks.size())) return;
    keepable_ = nullptr;
    // There is room for one timeline only: tracks kept earlier for another are dropped.
    kept_.timeline = &timeline;
    kept_.revision = keepableRevision_;
    kept_.tracks = action->takeTracks();
}

std::vector<TimelineAction::Track> AnimationManager::buildTracks(const TimelinePlan& plan) const {
    // Track lists of finished timelines are kept for the next plays: a hint on a settled board
    // must not allocate.
    std::vector<TimelineAction::Track> tracks;
    if (!plan.tracks.empty()) tracks = SpareVectors<TimelineAction::Track>::take(plan.tracks.size());
    // At most one track is added per source, so the loop below does not reallocate.
    tracks.reserve(plan.tracks.size());
    for (const TrackSource& source : plan.tracks) {
        ActionInterval* action = source.animator != nullptr
                                     ? TimelineTrackBuilder::build(*source.animator, *source.keyframes, Vec2::ZERO)
                                     : TimelineTrackBuilder::build(*source.property, *source.keyframes);
        // source.node is an index into this manager's own list; fits has checked that the list
        // matches the plan. A source for which the builder returns null is left out.
        if (action != nullptr) tracks.push_back({nodes_[source.node].second, action});
    }
    return tracks;
}

const LayoutTimeline* AnimationManager::findTimeline(const std::string& name) {
    const LayoutTimeline* timeline = document_ ? document_->findTimeline(name) : nullptr;
    // Only a hit is remembered, so asking for an unknown name does not push out the timeline a
    // loop is using. The pointer stays valid because this manager holds the document.
    if (timeline != nullptr) lastNamed_ = timeline;
    return timeline;
}

bool AnimationManager::replayFinishing(const LayoutTimeline& timeline, const TimelinePlan& plan) {
    // Set only while onTimelineFinished is notifying, so any play from outside a completion
    // returns false here.
    TimelineAction* action = finishing_;
    if (action == nullptr || !action->canReplay(this, timeline, plan.tracks.size()) ||
        action->getOriginalTarget() != root_)
        return false;
    // A new action would go to the end of the root's list, so only an action alone there can
    // stand in for it; and only while the list still holds it.
    if (!root_->getActionManager()->isOnlyActionOf(action, root_)) return false;
    action->replay();
    return true;
}

void AnimationManager::applyStartValues(const TimelinePlan& plan) const {
    for (const StartValue& start : plan.startValues) {
        // The plan names nodes by index, since managers of the same file share it but each has its
        // own nodes.
        Node* node = nodes_[start.node].second;
        // An animator replaced in place since the plan was made sets the value its own way.
        if (start.builtIn != TimelineBuiltIn::None && start.animator->builtIn == start.builtIn)
            setDecoded(node, start.builtIn, start.decoded);
        else
            start.animator->set(node, *start.value);
    }
}

// As the built-in setters read and set their values.
AnimationManager::DecodedValue AnimationManager::decode(TimelineBuiltIn property, const json11::Json& value) {
    // Only the fields of the given property are filled. For None the defaults remain, and
    // applyStartValues calls the animator with the original value.
    DecodedValue decoded;
    switch (property) {
    case TimelineBuiltIn::Position: {
        const Vec2 position = timelinevalues::vec2(value);
        decoded.x = position.x;
        decoded.y = position.y;
        break;
    }
    case TimelineBuiltIn::Scale:
        // json11 returns a null value for an index past the end, so a short array is not read out
        // of bounds.
        decoded.x = timelinevalues::number(value[0]);
        decoded.y = timelinevalues::number(value[1]);
        break;
    case TimelineBuiltIn::Rotation: decoded.x = timelinevalues::number(value); break;
    case TimelineBuiltIn::Opacity: decoded.byte = timelinevalues::byte(value); break;
    case TimelineBuiltIn::Color: decoded.color = timelinevalues::color(value); break;
    case TimelineBuiltIn::Visible: decoded.flag = value.bool_value(); break;
    case TimelineBuiltIn::None: break;
    }
    return decoded;
}

// Each case must read the same fields that decode fills for that property.
void AnimationManager::setDecoded(Node* node, TimelineBuiltIn property, const DecodedValue& value) {
    switch (property) {
    case TimelineBuiltIn::Position: node->setPosition(Vec2(value.x, value.y)); break;
    case TimelineBuiltIn::Scale: node->setScale(value.x, value.y); break;
    case TimelineBuiltIn::Rotation: node->setRotation(value.x); break;
    case TimelineBuiltIn::Opacity: node->setOpacity(value.byte); break;
    case TimelineBuiltIn::Color: node->setColor(value.color); break;
    case TimelineBuiltIn::Visible: node->setVisible(value.flag); break;
    case TimelineBuiltIn::None: break;
    }
}

// The slow path of planOf. A manager has few timelines, so a linear search by address serves; a
// plan made with an older generation of animators is replaced in its place.
const AnimationManager::TimelinePlan& AnimationManager::findPlan(const LayoutTimeline& timeline) {
    const uint64_t animators = TimelineProperties::generation();
    auto known = std::find_if(plans_.begin(), plans_.end(), [&](const auto& entry) { return entry.first == &timeline; });
    if (known == plans_.end()) {
        // Room for every timeline at the first: the later first plays (a hint) do not grow it.
        if (plans_.empty()) plans_.reserve(document_->timelines().size());
        // If the list grows, only the shared pointers move and the plans keep their addresses, so
        // lastPlan_ does not dangle.
        plans_.emplace_back(&timeline, sharedPlanOf(timeline));
        known = plans_.end() - 1;
    } else if (known->second->animators != animators) {
        known->second = sharedPlanOf(timeline);
    }
    lastPlanned_ = &timeline;
    lastPlan_ = known->second.get();
    return *lastPlan_;
}

// Entries are keyed by address and may outlast their document, as a plan holds it only weakly.
// That is why a found plan must pass fits before use.
std::unordered_map<const LayoutTimeline*, AnimationManager::SharedPlan>& AnimationManager::sharedPlans() {
    static std::unordered_map<const LayoutTimeline*, SharedPlan> plans;
    return plans;
}

AnimationManager::SharedPlan AnimationManager::sharedPlanOf(const LayoutTimeline& timeline) const {
    // This reference stays valid while the loop below inserts more entries: a rehash of an
    // unordered_map moves no elements.
    SharedPlan& shared = sharedPlans()[&timeline];
    if (!shared || !fits(*shared)) {
        shared = std::make_shared<const TimelinePlan>(makePlan(timeline));
        // The document's other timelines are planned with the first: their first plays come
        // later, on a settled board that must not allocate (a hint), and the plans outlive the
        // level.
        for (const LayoutTimeline& other : document_->timelines()) {
            // Only empty entries are filled. With timelines A, B and C, the first request for A
            // also plans B and C; an outdated plan of B is left until B itself is requested, when
            // fits rejects it.
            SharedPlan& planned = sharedPlans()[&other];
            if (!planned) planned = std::make_shared<const TimelinePlan>(makePlan(other));
        }
    }
    return shared;
}

bool AnimationManager::fits(const TimelinePlan& plan) const {
    // A timeline of a document that is gone may share its address with one of this document.
    if (plan.animators != TimelineProperties::generation() || plan.document.lock() != document_ ||
        plan.nodeSpecs.size() != nodes_.size())
        return false;
    // The order counts because plans store node indexes: a plan made for nodes X, Y does not fit a
    // list Y, X.
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (plan.nodeSpecs[i] != nodes_[i].first) return false;
    return true;
}

// Start values node by node, each animated property in name order: its first keyframe in this
// timeline, else the value the file gives the node. Tracks node by node in property order, each
// that runs past time 0 (the start values cover the others).
AnimationManager::TimelinePlan AnimationManager::makePlan(const LayoutTimeline& timeline) const {
    TimelinePlan plan;
    plan.document = document_;
    plan.animators = TimelineProperties::generation();
    for (size_t index = 0; index < nodes_.size(); ++index) {
        const LayoutNodeSpec* nodeSpec = nodes_[index].first;
        plan.nodeSpecs.push_back(nodeSpec);
        auto own = nodeSpec->keyframes.find(timeline.name);
        // Gathers the properties from all of the node's timelines, not just this one. If one
        // timeline fades a node and another moves it, playing the move also puts the opacity back
        // to its file value.
        std::set<std::string> animated;
        for (const auto& [name, tracks] : nodeSpec->keyframes)
            for (const auto& [property, keyframes] : tracks) animated.insert(property);
        for (const std::string& property : animated) {
            const TimelinePropertyAnimator* animator = TimelineProperties::find(property);
            // A property without a registered setter gets no start value, though its track may
            // still be planned below.
            if (animator == nullptr || !animator->set) continue;
            const json11::Json* value = nullptr;
            if (own != nodeSpec->keyframes.end()) {
                auto track = own->second.find(property);
                if (track != own->second.end()) value = &track->second.front().value;
            }
            if (value == nullptr) value = baseValue(*nodeSpec, property);
            // Neither this timeline nor the file gives a value, so the property stays as the last
            // play left it.
            if (value == nullptr) continue;
            StartValue start;
            start.animator = animator;
            start.node = index;
            // Points into the document's data, which the plan does not keep alive; fits ties its
            // use to a manager that holds the document.
            start.value = value;
            start.builtIn = animator->builtIn;
            start.decoded = decode(animator->builtIn, *value);
            plan.startValues.push_back(start);
        }
    }
    for (size_t index = 0; index < nodes_.size(); ++index) {
        const LayoutNodeSpec* nodeSpec = nodes_[index].first;
        auto own = nodeSpec->keyframes.find(timeline.name);
        if (own == nodeSpec->keyframes.end()) continue;
        // Relies on keyframes being in time order, the last one ending the track. Keyframes at 0
        // and 0.5 make a track; a single one at 0 does not.
        for (const auto& [property, keyframes] : own->second)
            if (keyframes.back().time > 0)
                plan.tracks.push_back({index, &property, TimelineProperties::find(property), &keyframes});
    }
    return plan;
}

void AnimationManager::reportCompletionNextFrame(const std::string& name) {
    if (root_ == nullptr) return;
    // The scheduled function holds a reference, so the manager survives until the report. The
    // counter gives each miss its own key: two in one frame end in 1 and 2.
    RefPtr<AnimationManager> self(this);
    root_->scheduleOnce([self, name](float) { self->notifyCompleted(name); }, 0,
                        "layout-missing-timeline-" + std::to_string(++missingCount_));
}

void AnimationManager::onTimelineFinished(TimelineAction* action, const LayoutTimeline& timeline) {
    // Cleared before the notification, so that the callbacks see no running timeline and may start
    // the next one.
    if (running_ == action) running_ = nullptr;
    // Saved and restored, so that a completion reported inside another one leaves the outer action
    // in place.
    TimelineAction* outer = finishing_;
    finishing_ = action;
    notifyCompleted(timeline.name);
    finishing_ = outer;
    // Comes after the notification, because a callback may have replayed this action or started
    // another; in the second case keepable_ no longer names this one.
    if (action == keepable_) keepTracksOf(action, timeline);
}

void AnimationManager::onTimelineStopped(TimelineAction* action) {
    // The comparison matters: a stop reported late must not clear a newer action that is already
    // running.
    if (running_ == action) running_ = nullptr;
    // Past its stop an action may go, and another take its address.
    if (keepable_ == action) keepable_ = nullptr;
}

void AnimationManager::keepForReuse(TimelineAction* action) {
    // One spare is enough; a newer one replaces it.
    if (!action->hasTracks()) spare_ = action;
}

RefPtr<TimelineAction> AnimationManager::actionFor(const LayoutTimeline& timeline,
                                                  std::vector<TimelineAction::Track> tracks) {
    // Only a spare that nothing else holds any more (its root's action list let it go).
    if (spare_ && spare_->getReferenceCount() == 1) {
        // Moving empties spare_, so the same action cannot be handed out twice. A spare still held
        // elsewhere stays put, and a new action is created below.
        RefPtr<TimelineAction> action = std::move(spare_);
        action->restart(this, timeline, std::move(tracks));
        return action;
    }
    return RefPtr<TimelineAction>(TimelineAction::create(this, timeline, std::move(tracks)));
}

void AnimationManager::notifyCompleted(const std::string& name) {
    // The delegate or the callback may drop the last outside reference to this manager, and
    // members are still read between the two.
    RefPtr<AnimationManager> keepAlive(this);
    if (delegate_ != nullptr) delegate_->completedAnimationSequenceNamed(name);
    if (completedCallback_) {
        // Runs a copy, since the callback may set another one and would otherwise destroy itself
        // while running.
        auto callback = completedCallback_;
        callback(name);
    }
}

void AnimationManager::runCallback(const std::string& name) {
    auto it = callFuncs_.find(name);
    if (it == callFuncs_.end()) {
        Log::format(LogLevel::Info, kTag, "\"%s\": no function for the callback keyframe \"%s\"", file_.c_str(),
                    name.c_str());
        return;
    }
    // Copied for the same reason: the function may call setCallFunc for its own name.
    auto function = it->second;
    function();
}

void AnimationManager::playSound(const LayoutSoundKey& sound) { playTimelineSound(sound); }

// Builds fresh actions at each call and leaves the manager's playing state alone. Unlike a plan it
// also takes tracks that end at time 0, because no start values are applied here.
Action* AnimationManager::getNodeAniByName(const std::string& timeline, Node* node, const Vec2& offset) const {
    for (const auto& [nodeSpec, animated] : nodes_) {
        if (animated != node) continue;
        auto it = nodeSpec->keyframes.find(timeline);
        if (it == nodeSpec->keyframes.end()) return nullptr;
        std::vector<FiniteTimeAction*> tracks;
        for (const auto& [property, keyframes] : it->second)
            if (ActionInterval* action = TimelineTrackBuilder::build(property, keyframes, offset))
                tracks.push_back(action);
        if (tracks.empty()) return nullptr;
        // A single track is returned as it is; only several need a Spawn to run together.
        return tracks.size() == 1 ? static_cast<Action*>(tracks.front()) : Spawn::create(tracks);
    }
    return nullptr;
}

// This is the live list, not a copy: later plays add to it and may invalidate iterators.
const std::vector<AnimationManager::PlayRecord>& AnimationManager::playRecords() { return records(); }

void AnimationManager::clearPlayRecords() { records().clear(); }

// Turning recording off keeps the records made so far.
void AnimationManager::setRecordingPlays(bool recording) { recordingPlays = recording; }

bool AnimationManager::isRecordingPlays() { return recordingPlays; }

}  // namespace engine
