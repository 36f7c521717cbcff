#pragma once
// One frame of a frame animation: a sprite frame shown for a number of delay units.
#include "engine/assets/SpriteFrame.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo = {});
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return spriteFrame_; }
    void setSpriteFrame(SpriteFrame* frame);
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }
    const ValueMap& getUserInfo() const { return userInfo_; }

    AnimationFrame* clone() const;

private:
    AnimationFrame() = default;

    SpriteFrame* spriteFrame_ = nullptr;
    float delayUnits_ = 1.0f;
    ValueMap userInfo_;
};

}  // namespace engine
