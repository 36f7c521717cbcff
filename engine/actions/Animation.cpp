/*
 * Keeps a list of retained frames together with the running sum of their delay units, from which
 * the length of a loop follows. Additions go through addFrame and removals reset the sum, so the
 * two change together. The factories return autoreleased objects that a caller must retain to
 * keep.
 */
#include "engine/actions/Animation.h"

#include "engine/assets/TextureCache.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    // Each frame counts as one unit, so 8 frames with a delay of 0.1 make a loop of 0.8 s.
    auto* animation = create();
    for (auto* frame : frames) animation->addSpriteFrame(frame);
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops) {
    auto* animation = create();
    animation->setFrames(frames);
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

Animation::~Animation() { clearFrames(); }

void Animation::addFrame(AnimationFrame* frame) {
    frame->retain();
    frames_.push_back(frame);
    // The units are summed as the frame is added; setDelayUnits on the frame afterwards does not
    // change this total.
    totalDelayUnits_ += frame->getDelayUnits();
}

void Animation::clearFrames() {
    for (auto* frame : frames_) frame->release();
    frames_.clear();
    totalDelayUnits_ = 0.0f;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame != nullptr) addFrame(AnimationFrame::create(frame, 1.0f));
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) return;
    // The content size of the texture gives a rectangle from (0, 0) that covers the whole picture.
    const Size size = texture->getContentSize();
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height)));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

void Animation::setFrames(const std::vector<AnimationFrame*>& frames) {
    // Retain the new frames before dropping the old ones: the lists may share frames.
    std::vector<AnimationFrame*> old = std::move(frames_);
    // A moved-from vector has no specified content, so it is emptied before addFrame appends to
    // it.
    frames_.clear();
    totalDelayUnits_ = 0.0f;
    for (auto* frame : frames) {
        if (frame != nullptr) addFrame(frame);
    }
    for (auto* frame : old) frame->release();
}

Animation* Animation::clone() const {
    std::vector<AnimationFrame*> frames;
    // The frames are cloned, but each clone refers to the same sprite frame as its source.
    for (const auto* frame : frames_) frames.push_back(frame->clone());
    auto* copy = create(frames, delayPerUnit_, loops_);
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

}  // namespace engine
