#pragma once
// Plays a frame animation on a sprite: each frame is shown from its start time (its share of the
// delay units) on, loop after loop, and the last frame stays shown at the end. With the
// animation's restore flag the sprite gets back the frame it had before, when the action stops.
// On a target that is not a sprite the action only runs its time.
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return animation_; }
    // Index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return currentFrameIndex_; }

    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Animate() = default;
    bool initWithAnimation(Animation* animation);

private:
    Animation* animation_ = nullptr;
    std::vector<float> splitTimes_;  // start of each frame within one loop, 0 to 1
    SpriteFrame* originalFrame_ = nullptr;
    int nextFrame_ = 0;
    int currentFrameIndex_ = -1;
    unsigned int executedLoops_ = 0;
};

}  // namespace engine
