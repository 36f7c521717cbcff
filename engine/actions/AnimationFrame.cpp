/*
 * Pairs a retained sprite frame with its delay and user info; clones share the sprite frame and
 * hold a reference each.
 */
#include "engine/actions/AnimationFrame.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
    auto* frame = new AnimationFrame();
    frame->setSpriteFrame(spriteFrame);
    frame->delayUnits_ = delayUnits;
    frame->userInfo_ = userInfo;
    frame->autorelease();
    return frame;
}

AnimationFrame::~AnimationFrame() {
    if (spriteFrame_ != nullptr) spriteFrame_->release();
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) {
    // Setting the same frame again changes nothing; otherwise the new one is retained before the
    // old one is released. Null leaves the frame without a picture.
    if (frame == spriteFrame_) return;
    if (frame != nullptr) frame->retain();
    if (spriteFrame_ != nullptr) spriteFrame_->release();
    spriteFrame_ = frame;
}

AnimationFrame* AnimationFrame::clone() const { return create(spriteFrame_, delayUnits_, userInfo_); }

}  // namespace engine
