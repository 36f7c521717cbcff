#pragma once
// A frame animation: frames, each shown for its delay units x the delay per unit, played a number
// of times. The Animate action plays it on a sprite.
#include <string>
#include <vector>

#include "engine/actions/AnimationFrame.h"
#include "engine/assets/Texture2D.h"

namespace engine {

class Animation : public Ref {
public:
    static Animation* create();
    // Every frame one unit long.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.0f,
                                             unsigned int loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops = 1);
    ~Animation() override;

    // Appends a frame one unit long. Null frames are skipped.
    void addSpriteFrame(SpriteFrame* frame);
    // A frame of the whole picture; nothing when the picture cannot be had.
    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const std::vector<AnimationFrame*>& getFrames() const { return frames_; }
    void setFrames(const std::vector<AnimationFrame*>& frames);
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    // One loop, in seconds.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    Animation* clone() const;

private:
    Animation() = default;
    void addFrame(AnimationFrame* frame);
    void clearFrames();

    std::vector<AnimationFrame*> frames_;
    float totalDelayUnits_ = 0.0f;
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
