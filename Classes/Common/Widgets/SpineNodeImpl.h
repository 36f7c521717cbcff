/*
 * Builds skeletal nodes from files or from the shared caches and drives their playback through
 * completion listeners. The create functions that take a skeleton end in make, which installs the
 * node-wide listeners once loading has succeeded. playSpineAnim and playSpineAnimN clear the old
 * state with resetVar, store the callback, set track 0 and hang a listener on the returned entry,
 * in that order. Random playback stores a continuation instead, which the node-wide completion
 * listener runs, so it depends on setContent. The callback slots are shared between plays: a new
 * play replaces what an earlier one left.
 */
#pragma once
// The definitions of common::SpineNode, included only by the two sides' sources, each of which
// instantiates it once for its own node class.
#include <new>

#include "Common/Widgets/SpineNode.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace common {

// Each Self has its own pair of maps, so a skeleton cached for one node class is read again when
// the other asks for it.
template <class Self>
std::unordered_map<std::string, typename SpineNode<Self>::AtlasPtr> SpineNode<Self>::_mAtlasMap;
template <class Self>
std::unordered_map<std::string, typename SpineNode<Self>::DataPtr> SpineNode<Self>::_mSkeletonDataMap;

// --- Creation ---------------------------------------------------------------------------------

template <class Self>
template <class Init>
Self* SpineNode<Self>::make(Init&& init) {
    // The node belongs to this function until autorelease, so a failed init or load is answered
    // with a plain delete. The listeners come after loading and are set only on a node that has
    // its skeleton.
    auto* node = new (std::nothrow) Self();
    if (node && node->init() && init(node)) {
        node->setContent();
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

template <class Self>
Self* SpineNode<Self>::createWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile,
                                            float scale) {
    return make([&](Self* node) {
        node->setDataName(skeletonFile);
        return node->initWithFile(skeletonFile, atlasFile, scale);
    });
}

template <class Self>
Self* SpineNode<Self>::createWithBinaryFile(const std::string& skeletonFile, const AtlasPtr& atlas, float scale) {
    // Headless, the atlas only matters for drawing; the skeleton is read for this node.
    (void)atlas;
    return make([&](Self* node) {
        node->setDataName(skeletonFile);
        // Reads past _mSkeletonDataMap: the cache is neither asked nor filled, unlike in
        // createWithBinaryFileAndCache.
        return node->initWithData(engine::SkeletonDataCache::readSkeletonFile(skeletonFile), scale);
    });
}

template <class Self>
Self* SpineNode<Self>::createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return createWithBinaryFile(skeletonFile, atlasFile, scale);  // one document form for both
}

template <class Self>
Self* SpineNode<Self>::createWithJsonFile(const std::string& skeletonFile, const AtlasPtr& atlas, float scale) {
    return createWithBinaryFile(skeletonFile, atlas, scale);
}

template <class Self>
Self* SpineNode<Self>::createWithData(DataPtr data, bool ownsData) {
    (void)ownsData;  // shared data is freed by its last holder
    // The data can be moved out because make runs the lambda at most once. The scale is fixed at
    // 1; a caller that wants another size scales the node.
    return make([&](Self* node) { return node->initWithData(std::move(data), 1); });
}

template <class Self>
Self* SpineNode<Self>::createPlain() {
    // Goes round make, as there is no skeleton to load yet. changeSkeleton can supply one later,
    // but setContent must be called separately if events or random chaining are wanted.
    auto* node = new (std::nothrow) Self();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

template <class Self>
Self* SpineNode<Self>::createWithBinaryFileAndCache(const std::string& skeletonFile, const std::string& atlasFile,
                                                    float scale) {
    DataPtr data = getSkeletonDataByName(skeletonFile, getAtlasByName(atlasFile));
    if (!data) {
        engine::Log::format(engine::LogLevel::Warning, "QCoreSpine", "\"%s\" has no skeleton; the node stays empty",
                            skeletonFile.c_str());
        // Only the local pointer is replaced; the null stays in the cache, so the next request for
        // this file warns again.
        data = engine::SkeletonData::empty();
    }
    Self* node = createWithData(std::move(data), false);
    if (!node) return nullptr;
    // The scale goes to the node and not into the data, so requests at 0.5 and at 2 for one file
    // share a single cache entry.
    node->setScale(scale);
    node->setContent();
    return node;
}

template <class Self>
typename SpineNode<Self>::AtlasPtr SpineNode<Self>::getAtlasByName(const std::string& atlasFile) {
    const auto found = _mAtlasMap.find(atlasFile);
    if (found != _mAtlasMap.end()) return found->second;
    AtlasPtr atlas = engine::SkeletonDataCache::readAtlasFile(atlasFile);
    _mAtlasMap.emplace(atlasFile, atlas);
    return atlas;
}

template <class Self>
typename SpineNode<Self>::DataPtr SpineNode<Self>::getSkeletonDataByName(const std::string& skeletonFile,
                                                                         const AtlasPtr& atlas) {
    (void)atlas;  // the skeleton file alone is the key
    const auto found = _mSkeletonDataMap.find(skeletonFile);
    // The test is on the key and not on the pointer: a hit may return null from an earlier failed
    // read, which is not tried again. Callers have to check the result.
    if (found != _mSkeletonDataMap.end()) return found->second;
    DataPtr data = engine::SkeletonDataCache::readSkeletonFile(skeletonFile);
    _mSkeletonDataMap.emplace(skeletonFile, data);
    return data;
}

// --- Listeners and reset ------------------------------------------------------------------------

template <class Self>
void SpineNode<Self>::setContent() {
    setEventListener([this](engine::SkeletonTrackEntry* entry, const engine::SkeletonEvent& event) {
        // An event with an audio path ends here as a sound; eventCallback_ hears only of the
        // others.
        if (!event.audioPath.empty()) {
            Self::playEventSound(event.audioPath);
            return;
        }
        const EventCallback callback = eventCallback_;
        if (callback) callback(entry, event.name.c_str());
    });
    setCompleteListener([this](engine::SkeletonTrackEntry*) {
        // randomAnim assigns completionContinuation_ while it is being run from here; without the
        // copy that assignment would destroy the function in mid-call.
        const PlayCallback continuation = completionContinuation_;
        if (continuation) continuation();
    });
}

template <class Self>
void SpineNode<Self>::resetVar() {
    // Pending delay timers are child nodes and are not stopped here, so a delayed play still
    // begins after a reset and then replaces whatever is playing.
    clearTracks();
    playCallback_ = nullptr;
    nodePlayCallback_ = nullptr;
    eventCallback_ = nullptr;
    completionContinuation_ = nullptr;
    randomNames_.clear();
    randomWeights_.clear();
}

template <class Self>
void SpineNode<Self>::removeWhenDoneIf(bool removeWhenDone) {
    // The removal is handed to an action instead of detaching the node directly in the completion
    // listener that calls this.
    if (removeWhenDone) runAction(engine::RemoveSelf::create());
}

// --- Playback -----------------------------------------------------------------------------------

template <class Self>
void SpineNode<Self>::playBackAnim(const char* name, PlayCallback callback, bool removeWhenDone, bool loop) {
    const std::string animation = name ? name : "";
    playCallback_ = std::move(callback);
    engine::SkeletonTrackEntry* entry = setAnimation(0, animation, loop);
    // Without an entry the time scale stays as it was, though the callback slot has already been
    // replaced.
    if (!entry) return;
    setTrackCompleteListener(entry, [this, removeWhenDone](engine::SkeletonTrackEntry*) {
        const PlayCallback callback = playCallback_;
        if (callback) callback();
        removeWhenDoneIf(removeWhenDone);
    });
    // The track is put at its end and the negative time scale runs it down from there: an
    // animation of 1.5 seconds starts at 1.5 and heads for 0.
    entry->setTrackTime(getAnimDuration(animation));
    setTimeScale(-1);
}

template <class Self>
void SpineNode<Self>::playSpineAnim(const std::string& name, PlayCallback callback, bool removeWhenDone, bool loop,
                                    float delay, bool clearWhenDone) {
    if (delay > 0) {
        // The timer node is a child: it dies with this node, so the closure never outlives it.
        engine::Node* timer = engine::Node::create();
        addChild(timer);
        // Name and callback are captured by value, because the caller's arguments may be gone when
        // the delay ends.
        timer->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::CallFunc::create([this, name, callback, removeWhenDone, loop, clearWhenDone] {
                startDelayed(name, callback, removeWhenDone, loop, clearWhenDone);
            }),
            engine::RemoveSelf::create()));
        return;
    }
    startNow(name, std::move(callback), removeWhenDone, loop, clearWhenDone);
}

// The slot is emptied before the call: a callback that starts a new play keeps its new callback.
template <class Self>
void SpineNode<Self>::startNow(const std::string& name, PlayCallback callback, bool removeWhenDone, bool loop,
                               bool clearWhenDone) {
    resetVar();
    playCallback_ = callback;
    engine::SkeletonTrackEntry* entry = setAnimation(0, name, loop);
    if (!entry) return;
    setTrackCompleteListener(entry, [this, callback, removeWhenDone, clearWhenDone](engine::SkeletonTrackEntry*) {
        // The slot only tells whether the callback is still wanted; the captured copy is what
        // runs. With loop and clearWhenDone, the first completion empties the slot and calls, the
        // second finds it empty and skips the call. removeWhenDone is applied either way.
        if (playCallback_) {
            if (clearWhenDone) playCallback_ = nullptr;
            if (callback) callback();
        }
        removeWhenDoneIf(removeWhenDone);
    });
}

// The slot is emptied after the call: a new callback set by the call is lost when clearing.
template <class Self>
void SpineNode<Self>::startDelayed(const std::string& name, PlayCallback callback, bool removeWhenDone, bool loop,
                                   bool clearWhenDone) {
    resetVar();
    playCallback_ = std::move(callback);
    engine::SkeletonTrackEntry* entry = setAnimation(0, name, loop);
    if (!entry) return;
    setTrackCompleteListener(entry, [this, removeWhenDone, clearWhenDone](engine::SkeletonTrackEntry*) {
        // Here the slot itself supplies the callback, so a completion runs whatever it holds at
        // that moment. The copy keeps the function alive if the call resets the slot.
        const PlayCallback current = playCallback_;
        if (current) current();
        if (clearWhenDone) playCallback_ = nullptr;
        removeWhenDoneIf(removeWhenDone);
    });
}

template <class Self>
void SpineNode<Self>::playSpineAnimN(const std::string& name, NodePlayCallback callback, bool removeWhenDone,
                                     bool loop) {
    resetVar();
    nodePlayCallback_ = std::move(callback);
    engine::SkeletonTrackEntry* entry = setAnimation(0, name, loop);
    if (!entry) return;
    setTrackCompleteListener(entry, [this, removeWhenDone](engine::SkeletonTrackEntry*) {
        const NodePlayCallback callback = nodePlayCallback_;
        // The slot is not cleared afterwards, so a looped play calls back at each completion until
        // another play or reset replaces it.
        if (callback) callback(self());
        removeWhenDoneIf(removeWhenDone);
    });
}

template <class Self>
void SpineNode<Self>::randomAnim() {
    if (randomNames_.empty() || randomWeights_.empty()) return;
    const int32_t index = Self::pickRandomIndex(randomWeights_);
    // With 3 weights and 2 names, index 2 is refused, as is a negative index; no new animation is
    // set then.
    if (index < 0 || static_cast<size_t>(index) >= randomNames_.size()) {
        engine::Log::format(engine::LogLevel::Warning, "QCoreSpine", "%s: %zu weights for %zu names", dataName_.c_str(),
                            randomWeights_.size(), randomNames_.size());
        return;
    }
    setAnimation(0, randomNames_[static_cast<size_t>(index)], false);
    // The animation was started without looping, so its completion is the moment for the next
    // pick.
    completionContinuation_ = [this] { randomAnim(); };
}

template <class Self>
void SpineNode<Self>::playAnimInRangeWithArray(const std::vector<std::string>& names,
                                               const std::vector<int32_t>& weights) {
    // The reset empties both lists and so must come before they are filled. The arguments must not
    // be this node's own lists from getRandomNames or getRandomWeights, as they would be emptied
    // too.
    resetVar();
    randomNames_ = names;
    randomWeights_ = weights;
    randomAnim();
}

template <class Self>
void SpineNode<Self>::playAnimInRange(const char* prefix) {
    const std::string start = prefix ? prefix : "";
    resetVar();
    for (const engine::SkeletonAnimationData& animation : getSkeletonData().getAnimations()) {
        // The prefix "idle" takes "idle" and "idle_2" but not "id", since compare stops at the end
        // of a shorter name. A null or empty prefix takes every animation; with no match the track
        // stays cleared.
        if (animation.name.compare(0, start.size(), start) == 0) {
            randomNames_.push_back(animation.name);
            randomWeights_.push_back(1);
        }
    }
    randomAnim();
}

template <class Self>
float SpineNode<Self>::getAnimDuration(const std::string& name) {
    return getAnimationDuration(name);
}

template <class Self>
std::string SpineNode<Self>::getRunningSequenceName() const {
    engine::SkeletonTrackEntry* entry = getCurrent(0);
    return entry && entry->getAnimation() ? entry->getAnimationName() : std::string();
}

// --- Names, skeleton and parent ---------------------------------------------------------------

template <class Self>
void SpineNode<Self>::setDataName(const std::string& fileName) {
    // "cat.v2.json" gives "cat"; a name without a dot is kept whole, as find then returns npos.
    dataName_ = fileName.substr(0, fileName.find('.'));
}

template <class Self>
void SpineNode<Self>::changeSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    releaseSkeleton();
    initWithFile(skeletonFile, atlasFile, scale);
    setDataName(skeletonFile);
}

template <class Self>
void SpineNode<Self>::changeToOtherParent(engine::Node* parent) {
    if (!parent) {
        engine::Log::format(engine::LogLevel::Warning, "QCoreSpine", "%s: changeToOtherParent without a parent",
                            dataName_.c_str());
        return;
    }
    // Leaving the old parent may drop the last reference, so this one holds the node until the new
    // parent has it.
    engine::RefPtr<engine::Node> keep(this);
    self()->reportParentChange("start");
    // onExit finds an empty slot during the move and so stays silent. The explicit null is needed
    // because a moved-from std::function has no specified content.
    ExitCallback callback = std::move(exitCallback_);
    exitCallback_ = nullptr;
    // Passing false keeps actions and timers, including a delayed play that is still waiting.
    removeFromParentAndCleanup(false);
    exitCallback_ = std::move(callback);
    parent->addChild(this);
    self()->reportParentChange("end");
}

template <class Self>
void SpineNode<Self>::onExit() {
    // Runs before the base class handles the exit, and from a copy, so the callback may replace
    // itself through setCbOnExit.
    const ExitCallback callback = exitCallback_;
    if (callback) callback(dataName_, self());
    engine::SkeletonAnimation::onExit();
}

}  // namespace common
