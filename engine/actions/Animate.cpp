/*
 * Turns the progress of an interval action into a position within one loop and shows the frames
 * whose start times have been reached. The start times are computed once, at initialization, while
 * the frame counters begin anew with each start. The animation and the remembered original frame
 * are both retained here.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* action = new Animate();
    if (!action->initWithAnimation(animation)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool Animate::initWithAnimation(Animation* animation) {
    if (animation == nullptr) return false;
    const float loopDuration = animation->getDuration();
    // The interval spans all loops: a loop of 0.5 s played 3 times gives 1.5 s.
    initWithDuration(loopDuration * static_cast<float>(animation->getLoops()));
    animation->retain();
    animation_ = animation;
    splitTimes_.clear();
    const float totalUnits = animation->getTotalDelayUnits();
    float accumulated = 0;
    for (const auto* frame : animation->getFrames()) {
        // Frames of 1, 1 and 2 units start at 0, 0.25 and 0.5. With no units at all every start is
        // 0, so the first update runs through to the last frame.
        splitTimes_.push_back(totalUnits > 0 ? accumulated / totalUnits : 0.0f);
        accumulated += frame->getDelayUnits();
    }
    return true;
}

Animate::~Animate() {
    if (animation_ != nullptr) animation_->release();
    if (originalFrame_ != nullptr) originalFrame_->release();
}

// The animation is cloned too, so the copy has a frame list of its own.
Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    std::vector<AnimationFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it) {
        frames.push_back((*it)->clone());
    }
    auto* reversed = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // stop() keeps its reference to the original frame, so one left from an earlier run is
    // released here.
    if (originalFrame_ != nullptr) {
        originalFrame_->release();
        originalFrame_ = nullptr;
    }
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite != nullptr && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->getSpriteFrame();
        originalFrame_->retain();
    }
    nextFrame_ = 0;
    currentFrameIndex_ = -1;
    executedLoops_ = 0;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    // Has to come before the base stop(), which forgets the target.
    if (sprite != nullptr && originalFrame_ != nullptr) sprite->setSpriteFrame(originalFrame_);
    ActionInterval::stop();
}

void Animate::update(float t) {
    // Within the run, t covers every loop; a new loop starts the frames again.
    if (t < 1.0f) {
        // With 2 loops, t = 0.75 becomes 1.5: loop 1, half way through. At t = 1 this is skipped,
        // since the remainder would be 0 and the last frames would not be reached.
        t *= static_cast<float>(animation_->getLoops());
        const auto loop = static_cast<unsigned int>(t);
        if (loop > executedLoops_) {
            nextFrame_ = 0;
            executedLoops_ = loop;
        }
        t = std::fmod(t, 1.0f);
    }
    const auto& frames = animation_->getFrames();
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    // Continues after the frame shown last, so a frame is set once per loop; a long step may pass
    // several, and the last one set stays.
    for (int i = nextFrame_; i < static_cast<int>(frames.size()); ++i) {
        if (splitTimes_[size_t(i)] > t) break;
        if (sprite != nullptr) sprite->setSpriteFrame(frames[size_t(i)]->getSpriteFrame());
        currentFrameIndex_ = i;
        nextFrame_ = i + 1;
    }
}

}  // namespace engine
