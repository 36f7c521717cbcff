#pragma once
// A sprite that shows numbered frames: prefix + index + ".png", taken from the sprite-frame cache.
// The layout class "YorvFrameActionSprite"; the timeline property "frameIndex" animates it.
#include <cstdint>
#include <string>

#include "engine/scene/Sprite.h"

class YorvFrameActionSprite : public engine::Sprite {
public:
    // A sprite with no frame.
    static YorvFrameActionSprite* create();

    // Stores the prefix; shows nothing by itself.
    void setFrameNamePrefix(const std::string& prefix) { prefix_ = prefix; }
    const std::string& getFrameNamePrefix() const { return prefix_; }
    // Stores the index and shows its frame when the cache holds it.
    void setFrameIndex(int32_t index);
    int32_t getFrameIndex() const { return index_; }
    // Shows the frame of the prefix and index when the sprite-frame cache holds it; otherwise the
    // sprite keeps what it shows.
    void updateFramePrefixAndIndex();

private:
    YorvFrameActionSprite() = default;

    std::string prefix_;
    int32_t index_ = -1;
};
