#pragma once
// The shared body of the skeletal-animation nodes of both sides (QCoreSpine and
// building::QCoreSpine): named playback with completion callbacks, backward and delayed playback,
// weighted random playback that chains itself, sound and callback handling of animation events,
// a data name used as a pool key, an exit callback, re-parenting without that callback, and
// process-wide caches of atlases and skeleton data (one pair per side).
//
// Self supplies what differs between the sides:
//   static int32_t pickRandomIndex(const std::vector<int32_t>& weights);
//   static void playEventSound(const std::string& audioPath);
//   void reportParentChange(const char* phase);  // "start" before a move, "end" after it
//
// Callbacks are copied before they run: a callback may start another play, which resets the
// node and replaces them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"

namespace common {

template <class Self>
class SpineNode : public engine::SkeletonAnimation {
public:
    using AtlasPtr = std::shared_ptr<const engine::SkeletonAtlas>;
    using DataPtr = std::shared_ptr<const engine::SkeletonData>;
    using ExitCallback = std::function<void(const std::string& dataName, Self* node)>;
    using PlayCallback = std::function<void()>;
    using NodePlayCallback = std::function<void(Self* node)>;
    using EventCallback = std::function<void(engine::SkeletonTrackEntry* entry, const char* eventName)>;

    static constexpr int kEventSoundIntervalMs = 100;

    // Atlas file name -> atlas, skeleton file name -> data (also an empty result of a failed
    // read). Filled on first request, never emptied; nodes made from them share what they hold.
    static std::unordered_map<std::string, AtlasPtr> _mAtlasMap;
    static std::unordered_map<std::string, DataPtr> _mSkeletonDataMap;

    // --- Creation (each gives a new autoreleased node with its listeners) ----------------------
    // From the files, read for this node alone; the data name comes from the skeleton file.
    static Self* createWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    static Self* createWithBinaryFile(const std::string& skeletonFile, const AtlasPtr& atlas, float scale);
    static Self* createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    static Self* createWithJsonFile(const std::string& skeletonFile, const AtlasPtr& atlas, float scale);
    // From data; the data is shared, so ownsData only records the caller's intent. No data name.
    static Self* createWithData(DataPtr data, bool ownsData);
    // A node with no skeleton and no listeners, as the layout loader makes it.
    static Self* createPlain();
    // From the caches, at node scale `scale`; no data name. A skeleton that could not be read
    // gives a node with the empty skeleton.
    static Self* createWithBinaryFileAndCache(const std::string& skeletonFile, const std::string& atlasFile,
                                              float scale);
    // The cached atlas of the name, read on a miss.
    static AtlasPtr getAtlasByName(const std::string& atlasFile);
    // The cached data of the skeleton file, whatever atlas is passed; read on a miss and kept
    // even when the read gave nothing.
    static DataPtr getSkeletonDataByName(const std::string& skeletonFile, const AtlasPtr& atlas);

    // --- Playback ------------------------------------------------------------------------------
    // Plays the animation from its end to its start; the node's time scale stays -1 afterwards.
    // Does not reset the node.
    virtual void playBackAnim(const char* name, PlayCallback callback, bool removeWhenDone, bool loop);
    // Resets the node and plays the animation, after `delay` seconds when above 0 (whatever plays
    // goes on until then). The callback runs at each completion; clearWhenDone forgets it then.
    virtual void playSpineAnim(const std::string& name, PlayCallback callback, bool removeWhenDone, bool loop,
                               float delay, bool clearWhenDone);
    virtual void playSpineAnimN(const std::string& name, NodePlayCallback callback, bool removeWhenDone, bool loop);
    // Random playback over the skeleton's animations whose names begin with the prefix, with
    // equal weights.
    virtual void playAnimInRange(const char* prefix);
    // Random playback over the names with the weights; each completion picks the next.
    virtual void playAnimInRangeWithArray(const std::vector<std::string>& names, const std::vector<int32_t>& weights);
    // Seconds; 0 when the skeleton has no animation of that name.
    virtual float getAnimDuration(const std::string& name);

    float getTimeLineDuration(const std::string& name) const { return getAnimationDuration(name); }
    // The animation of track 0's current entry; "" when there is none.
    std::string getRunningSequenceName() const;
    void setEventCallBack(EventCallback callback) { eventCallback_ = std::move(callback); }
    void setCbOnExit(ExitCallback callback) { exitCallback_ = std::move(callback); }
    // Moves the node under the new parent without running the exit callback; its actions and
    // timers go on.
    void changeToOtherParent(engine::Node* parent);

    // The file name up to its first ".".
    void setDataName(const std::string& fileName);
    const std::string& getDataName() const { return dataName_; }
    // Reloads the node from the files; callbacks and random lists stay.
    void changeSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    // Installs the node-wide event and completion listeners.
    void setContent();
    // Clears the tracks, the callbacks and the random lists; data name, exit callback and time
    // scale stay.
    void resetVar();
    // Picks the next random animation and chains the next pick to its completion.
    void randomAnim();

    void onExit() override;

    const std::vector<std::string>& getRandomNames() const { return randomNames_; }
    const std::vector<int32_t>& getRandomWeights() const { return randomWeights_; }

protected:
    SpineNode() = default;

private:
    template <class Init>
    static Self* make(Init&& init);
    // What every completion listener of an entry ends with.
    void removeWhenDoneIf(bool removeWhenDone);
    void startNow(const std::string& name, PlayCallback callback, bool removeWhenDone, bool loop, bool clearWhenDone);
    void startDelayed(const std::string& name, PlayCallback callback, bool removeWhenDone, bool loop,
                      bool clearWhenDone);
    Self* self() { return static_cast<Self*>(this); }

    ExitCallback exitCallback_;
    std::string dataName_;
    PlayCallback completionContinuation_;
    PlayCallback playCallback_;
    NodePlayCallback nodePlayCallback_;
    EventCallback eventCallback_;
    std::vector<std::string> randomNames_;
    std::vector<int32_t> randomWeights_;
};

}  // namespace common
