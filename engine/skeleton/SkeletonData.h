#pragma once
// A skeleton file parsed into plain data (format in FORMAT.md): size, bones with their setup
// positions, skins, event kinds and animations with their timed events. Immutable once parsed;
// nodes share it.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct SkeletonError {
    std::string place;
    std::string message;
};

// "file: place: message", or "file: message" when the place is empty.
std::string formatSkeletonError(const std::string& file, const SkeletonError& error);

struct SkeletonBone {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root bone
    float x = 0;      // setup position relative to the parent
    float y = 0;
    float worldX = 0;  // setup position in skeleton space
    float worldY = 0;
};

// The values an event carries; an animation's timed event may override its kind's.
struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float volume = 1;
    float balance = 0;
    float time = 0;  // within the animation; 0 for an event kind
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEvent> events;  // ascending time
    std::vector<float> eventTimes;      // the times of the events, in the same order
};

class SkeletonData {
public:
    struct Result {
        std::shared_ptr<const SkeletonData> data;  // null when the text is no skeleton at all
        std::vector<SkeletonError> errors;
    };

    static Result parse(const std::string& text);
    // The empty skeleton: no animations, no bones, size 0.
    static std::shared_ptr<const SkeletonData> empty();

    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    const std::vector<SkeletonBone>& getBones() const { return bones_; }
    const SkeletonBone* findBone(const std::string& name) const;
    const std::vector<std::string>& getSkins() const { return skins_; }
    bool hasSkin(const std::string& name) const;
    const std::vector<SkeletonEvent>& getEvents() const { return events_; }
    // Animations in file order.
    const std::vector<SkeletonAnimationData>& getAnimations() const { return animations_; }
    const SkeletonAnimationData* findAnimation(const std::string& name) const;
    // Seconds; 0 when the skeleton has no animation of that name.
    float getAnimationDuration(const std::string& name) const;

private:
    friend class SkeletonDataParser;
    float width_ = 0;
    float height_ = 0;
    std::vector<SkeletonBone> bones_;
    std::vector<std::string> skins_{"default"};
    std::vector<SkeletonEvent> events_;
    std::vector<SkeletonAnimationData> animations_;
    // Name -> index of bones_, animations_ and events_, so that lookups do not walk the lists.
    std::unordered_map<std::string, size_t> boneIndex_;
    std::unordered_map<std::string, size_t> animationIndex_;
    std::unordered_map<std::string, size_t> eventIndex_;
};

}  // namespace engine
