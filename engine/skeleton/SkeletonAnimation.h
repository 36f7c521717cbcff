#pragma once
// The skeletal-animation node. It plays the animations of a skeleton file (format in FORMAT.md)
// on numbered tracks, advancing with the scheduler while the node runs, and tells listeners of
// the timed events and completions it passes (see SkeletonPlayhead for the rules).
//
// Listener order for one happening: the entry's own listener, then the node-wide one (also when
// the first replaced the animation). Setting, replacing or clearing an animation from inside a
// listener is safe: the old entry stays valid until the node's next update, and nothing more of
// it is delivered after that happening. Nothing is delivered
// inside the call that sets an animation.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAnimation;

class SkeletonTrackEntry {
public:
    int getTrackIndex() const { return trackIndex_; }
    const SkeletonAnimationData* getAnimation() const { return animation_; }
    const std::string& getAnimationName() const { return animation_->name; }
    bool getLoop() const { return loop_; }
    // Seconds played, in the direction of play; may run past the duration.
    float getTrackTime() const { return trackTime_; }
    void setTrackTime(float seconds) { trackTime_ = seconds; }
    // On top of the node's time scale.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

private:
    friend class SkeletonAnimation;
    int trackIndex_ = 0;
    const SkeletonAnimationData* animation_ = nullptr;
    bool loop_ = false;
    float trackTime_ = 0;
    float timeScale_ = 1;
    bool firstStep_ = true;
    std::function<void(SkeletonTrackEntry*)> completeListener_;
    std::function<void(SkeletonTrackEntry*, const SkeletonEvent&)> eventListener_;
};

class SkeletonAnimation : public Node {
public:
    using CompleteListener = std::function<void(SkeletonTrackEntry* entry)>;
    using EventListener = std::function<void(SkeletonTrackEntry* entry, const SkeletonEvent& event)>;

    // What was asked of the node, for tests: every setAnimation call.
    struct PlayRecord {
        std::string skeletonFile;
        int track;
        std::string animation;
        bool loop;
        bool found;
    };

    // A node with the empty skeleton.
    static SkeletonAnimation* create();
    // The two file forms read the same document; a missing or faulty skeleton file gives the
    // empty skeleton (logged), a missing atlas is logged and changes nothing else.
    static SkeletonAnimation* createWithBinaryFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                   float scale = 1);
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                 float scale = 1);
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data, float scale = 1);

    bool init() override;
    // Replaces the skeleton (tracks cleared, listeners kept).
    bool initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);
    bool initWithData(std::shared_ptr<const SkeletonData> data, float scale = 1);
    // Back to the empty skeleton: tracks cleared, data dropped, listeners kept.
    void releaseSkeleton();

    // Null (logged) when the skeleton has no animation of that name; the track is then unchanged.
    SkeletonTrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    SkeletonTrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex);

    // -1 plays backwards.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }
    void setTrackCompleteListener(SkeletonTrackEntry* entry, CompleteListener listener);
    void setTrackEventListener(SkeletonTrackEntry* entry, EventListener listener);

    const SkeletonData& getSkeletonData() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& getSharedSkeletonData() const { return data_; }
    const SkeletonAtlas* getAtlas() const { return atlas_.get(); }
    const SkeletonAnimationData* findAnimation(const std::string& name) const { return data_->findAnimation(name); }
    // Seconds; 0 when the skeleton has no such animation.
    float getAnimationDuration(const std::string& name) const { return data_->getAnimationDuration(name); }

    // False (and the skin unchanged) for a skin the skeleton does not have.
    bool setSkin(const std::string& skinName);
    const std::string& getSkin() const { return skin_; }
    void setToSetupPose() {}
    // The bone's setup position in the node's space, at the creation scale; null when absent.
    const SkeletonBone* findBone(const std::string& name) const;
    float getSkeletonWidth() const { return data_->getWidth() * scale_; }
    float getSkeletonHeight() const { return data_->getHeight() * scale_; }
    const std::string& getSkeletonFile() const { return skeletonFile_; }

    void update(float dt) override;

    static const std::vector<PlayRecord>& playRecords();
    static void clearPlayRecords();

private:
    using EntryPtr = std::shared_ptr<SkeletonTrackEntry>;

    // An update from inside another one's listener: it walks a copy that holds its entries.
    void updateNested(float dt);
    void advanceTrack(int trackIndex, SkeletonTrackEntry& entry, float dt);
    bool isCurrent(int trackIndex, const SkeletonTrackEntry* entry) const;
    void retire(const EntryPtr& entry);
    void setData(std::shared_ptr<const SkeletonData> data, float scale);

    std::shared_ptr<const SkeletonData> data_ = SkeletonData::empty();
    std::shared_ptr<const SkeletonAtlas> atlas_;
    std::string skeletonFile_;
    float scale_ = 1;
    std::vector<SkeletonBone> bones_;  // scaled
    std::string skin_ = "default";
    float timeScale_ = 1;
    std::map<int, EntryPtr> tracks_;
    std::vector<EntryPtr> retired_;  // replaced entries, kept until the next update
    // The entries an update walks (storage kept between updates), and whether one is walking.
    std::vector<std::pair<int, SkeletonTrackEntry*>> walk_;
    bool walking_ = false;
    CompleteListener completeListener_;
    EventListener eventListener_;
};

}  // namespace engine
