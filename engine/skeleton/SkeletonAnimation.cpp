/*
 * Plays skeleton animations on numbered tracks and reports their events and completions to
 * listeners. setAnimation puts an entry on a track; update moves each entry's time on through
 * advanceTrack, which asks SkeletonPlayhead what was passed and calls the listeners. Since
 * listeners may change tracks in mid-walk, an entry taken off a track moves to retired_ and is
 * freed no earlier than the next outermost update. Loading or dropping a skeleton goes through
 * setData, which empties the tracks first.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/RecordHistory.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/skeleton/SkeletonPlayhead.h"

namespace engine {

namespace {

constexpr const char* kTag = "skeleton";

// One list for all nodes, so records of different skeletons are told apart by their file name.
std::vector<SkeletonAnimation::PlayRecord>& records() {
    static std::vector<SkeletonAnimation::PlayRecord> list;
    return list;
}

// Node setup, including scheduleUpdate, runs before the given init, so the initWith functions do
// not repeat it and can be called again later to swap the skeleton.
template <class Init>
SkeletonAnimation* createWith(Init&& init) {
    auto* node = new SkeletonAnimation();
    if (node->init() && init(node)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::create() {
    return createWith([](SkeletonAnimation*) { return true; });
}

SkeletonAnimation* SkeletonAnimation::createWithBinaryFile(const std::string& skeletonFile,
                                                           const std::string& atlasFile, float scale) {
    return createWith([&](SkeletonAnimation* node) { return node->initWithFile(skeletonFile, atlasFile, scale); });
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& skeletonFile,
                                                         const std::string& atlasFile, float scale) {
    return createWithBinaryFile(skeletonFile, atlasFile, scale);
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data, float scale) {
    return createWith([&](SkeletonAnimation* node) { return node->initWithData(std::move(data), scale); });
}

bool SkeletonAnimation::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

// Succeeds even when the skeleton file cannot be read: the node gets the empty skeleton but keeps
// the file name, which then appears in warnings and play records.
bool SkeletonAnimation::initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    atlas_ = SkeletonDataCache::readAtlasFile(atlasFile);
    std::shared_ptr<const SkeletonData> data = SkeletonDataCache::readSkeletonFile(skeletonFile);
    setData(data ? data : SkeletonData::empty(), scale);
    skeletonFile_ = skeletonFile;
    return true;
}

bool SkeletonAnimation::initWithData(std::shared_ptr<const SkeletonData> data, float scale) {
    if (!data) {
        Log::write(LogLevel::Error, kTag, "skeleton node made from no data");
        data = SkeletonData::empty();
    }
    setData(std::move(data), scale);
    return true;
}

void SkeletonAnimation::releaseSkeleton() {
    setData(SkeletonData::empty(), 1);
    atlas_.reset();
    skeletonFile_.clear();
}

// Tracks are cleared first because their entries hold raw pointers into data_, which the
// assignment may free. The shared data stays unscaled; only this node's copy of the bones is
// scaled, and it is copied afresh each time, so scales do not pile up: a bone at x = 10 with scale
// 0.5 lands at 5, also on a second call.
void SkeletonAnimation::setData(std::shared_ptr<const SkeletonData> data, float scale) {
    clearTracks();
    data_ = std::move(data);
    scale_ = scale;
    skin_ = "default";
    bones_ = data_->getBones();
    for (SkeletonBone& bone : bones_) {
        bone.x *= scale;
        bone.y *= scale;
        bone.worldX *= scale;
        bone.worldY *= scale;
    }
}

// Setting the name already playing still makes a new entry, which starts at time 0 without the old
// one's listeners. The node owns the returned entry, so a caller must not use the pointer beyond
// the first update after it is replaced or cleared.
SkeletonTrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const SkeletonAnimationData* animation = data_->findAnimation(name);
    // Recorded before the null check so that requests for absent animations are listed too, with
    // found = false.
    appendRecord(records(), PlayRecord{skeletonFile_, trackIndex, name, loop, animation != nullptr});
    if (animation == nullptr) {
        Log::format(LogLevel::Warning, kTag, "skeleton \"%s\" has no animation \"%s\"", skeletonFile_.c_str(),
                    name.c_str());
        return nullptr;
    }
    auto entry = std::make_shared<SkeletonTrackEntry>();
    entry->trackIndex_ = trackIndex;
    entry->animation_ = animation;
    entry->loop_ = loop;
    auto it = tracks_.find(trackIndex);
    if (it != tracks_.end()) retire(it->second);
    tracks_[trackIndex] = entry;
    return entry.get();
}

SkeletonTrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? nullptr : it->second.get();
}

void SkeletonAnimation::retire(const EntryPtr& entry) { retired_.push_back(entry); }

void SkeletonAnimation::clearTracks() {
    for (auto& [index, entry] : tracks_) retire(entry);
    tracks_.clear();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    auto it = tracks_.find(trackIndex);
    if (it == tracks_.end()) return;
    retire(it->second);
    tracks_.erase(it);
}

// A null entry is ignored, so the result of a failed setAnimation can be passed straight in.
void SkeletonAnimation::setTrackCompleteListener(SkeletonTrackEntry* entry, CompleteListener listener) {
    if (entry != nullptr) entry->completeListener_ = std::move(listener);
}

void SkeletonAnimation::setTrackEventListener(SkeletonTrackEntry* entry, EventListener listener) {
    if (entry != nullptr) entry->eventListener_ = std::move(listener);
}

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    if (!data_->hasSkin(skinName)) {
        Log::format(LogLevel::Warning, kTag, "skeleton \"%s\" has no skin \"%s\"", skeletonFile_.c_str(),
                    skinName.c_str());
        return false;
    }
    skin_ = skinName;
    return true;
}

// The pointer leads into bones_ and is invalid once the skeleton is replaced. The first bone of a
// name wins.
const SkeletonBone* SkeletonAnimation::findBone(const std::string& name) const {
    for (const SkeletonBone& bone : bones_)
        if (bone.name == name) return &bone;
    return nullptr;
}

// Comparing addresses is enough during a walk: replaced entries stay allocated in retired_, so a
// new entry cannot take the address of an old one.
bool SkeletonAnimation::isCurrent(int trackIndex, const SkeletonTrackEntry* entry) const {
    auto it = tracks_.find(trackIndex);
    return it != tracks_.end() && it->second.get() == entry;
}

void SkeletonAnimation::update(float dt) {
    // An update run from a listener of another leaves the entries that one walks alive.
    if (walking_) return updateNested(dt);
    retired_.clear();
    if (tracks_.empty()) return;
    // Listeners may change the tracks, so walk the entries of the start. One they replace or
    // clear stays alive among the retired ones until the next update.
    walk_.clear();
    for (const auto& [index, entry] : tracks_) walk_.emplace_back(index, entry.get());
    // A listener may drop the last outside reference to the node; without this one, the loop and
    // the reset of walking_ would touch freed memory.
    RefPtr<SkeletonAnimation> keepAlive(this);
    walking_ = true;
    for (size_t i = 0; i < walk_.size(); ++i) {
        const auto [index, entry] = walk_[i];
        if (isCurrent(index, entry)) advanceTrack(index, *entry, dt);
    }
    walking_ = false;
}

// Uses its own list because the outer update is still reading walk_. Tracks the outer walk has yet
// to reach are advanced here and again there, each time by that call's dt.
void SkeletonAnimation::updateNested(float dt) {
    std::vector<std::pair<int, EntryPtr>> tracks(tracks_.begin(), tracks_.end());
    RefPtr<SkeletonAnimation> keepAlive(this);
    for (const auto& [index, entry] : tracks)
        if (isCurrent(index, entry.get())) advanceTrack(index, *entry, dt);
}

void SkeletonAnimation::advanceTrack(int trackIndex, SkeletonTrackEntry& entry, float dt) {
    const SkeletonAnimationData& animation = *entry.animation_;
    float previous = entry.trackTime_;
    // The scales multiply: dt 0.1 with node scale 2 and entry scale 0.5 moves the time by 0.1, and
    // one negative scale turns it backwards. Time and first-step flag are stored before any
    // listener runs, so a nested update goes on from the new time, and a listener reads the end of
    // the step, not the moment of its event.
    entry.trackTime_ += dt * timeScale_ * entry.timeScale_;
    bool first = entry.firstStep_;
    entry.firstStep_ = false;

    auto happenings = SkeletonPlayhead::advance(previous, entry.trackTime_, animation.duration, entry.loop_,
                                                animation.eventTimes, first);
    for (const SkeletonPlayhead::Happening& happening : happenings) {
        if (!isCurrent(trackIndex, &entry)) return;
        if (happening.kind == SkeletonPlayhead::Happening::Event) {
            // The playhead sees only eventTimes, so its index fits events only while the two lists
            // run in step.
            const SkeletonEvent& event = animation.events[happening.eventIndex];
            if (entry.eventListener_) entry.eventListener_(&entry, event);
            if (eventListener_) eventListener_(&entry, event);
        } else {
            if (entry.completeListener_) entry.completeListener_(&entry);
            if (completeListener_) completeListener_(&entry);
        }
    }
}

const std::vector<SkeletonAnimation::PlayRecord>& SkeletonAnimation::playRecords() { return records(); }

void SkeletonAnimation::clearPlayRecords() { records().clear(); }

}  // namespace engine
