/*
 * A strip image is cut into three frames, and a sprite plays them through Animate while the tests
 * step time and ask which frame is on show. The sprite starts on a small rectangle that matches
 * none of the three, so its original look can be told apart from every animation frame. Expected
 * frames follow from the delay per unit and steps of 1/60 s.
 */
#include "engine/actions/Animate.h"

#include <gtest/gtest.h>

#include <vector>

#include "TempAssets.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

using engine::Animate;
using engine::Animation;
using engine::AnimationFrame;
using engine::Rect;
using engine::Sprite;
using engine::SpriteFrame;

class AnimateTest : public TempAssets {
protected:
    void SetUp() override {
        TempAssets::SetUp();
        // The image has to be written before the texture cache loads it by name.
        writePng("efx.png", 90, 30);
        texture_ = engine::TextureCache::getInstance()->addImage("efx.png");
        for (int i = 0; i < 3; ++i) {
            frames_.push_back(SpriteFrame::createWithTexture(texture_, Rect(30.0f * i, 0, 30, 30)));
            // The tests compare the sprite with the raw pointers in frames_ even after an
            // animation has ended, so these references must last as long as the list.
            held_.emplace_back(frames_.back());
        }
        scene_ = runScene();
        sprite_ = Sprite::createWithTexture(texture_, Rect(0, 0, 9, 9));
        scene_->addChild(sprite_);
    }

    // Which of the three frames the sprite shows, or -1.
    int shown() const {
        for (int i = 0; i < 3; ++i) {
            if (sprite_->isFrameDisplayed(frames_[size_t(i)])) return i;
        }
        // This is the answer before an animation has run and after the original frame is restored.
        return -1;
    }

    engine::Texture2D* texture_ = nullptr;
    std::vector<SpriteFrame*> frames_;
    std::vector<engine::RefPtr<SpriteFrame>> held_;  // frames outlive the animations that used them
    engine::Scene* scene_ = nullptr;
    Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameFromItsStartAndEndsOnTheLast) {
    // Frame delays of 0.1 s; the middle frame is two units long.
    std::vector<AnimationFrame*> frames = {AnimationFrame::create(frames_[0], 1), AnimationFrame::create(frames_[1], 2),
                                           AnimationFrame::create(frames_[2], 1)};
    auto* animate = Animate::create(Animation::create(frames, 0.1f));
    ASSERT_NE(animate, nullptr);
    // The units add up to 1 + 2 + 1 = 4, each 0.1 s long.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    sprite_->runAction(animate);

    // Entry i is taken after step i + 1, so seen[5] belongs to 6 steps, or 0.1 s.
    std::vector<int> seen;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        seen.push_back(shown());
    }
    // 6 frames of 1/60 s per 0.1 s.
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[5], 1);   // 0.1 s
    EXPECT_EQ(seen[16], 1);  // 0.283 s
    EXPECT_EQ(seen[17], 2);  // 0.3 s
    // The action ended at 24 steps (0.4 s), so this also checks that the last frame stays on show.
    EXPECT_EQ(seen[29], 2);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LoopsRestartTheFramesAndTheOriginalFrameCanBeRestored) {
    auto* animation = Animation::createWithSpriteFrames(frames_, 0.05f, 2);
    animation->setRestoreOriginalFrame(true);
    sprite_->runAction(Animate::create(animation));
    step(3);  // 0.05 s
    EXPECT_EQ(shown(), 1);
    step(6);  // 0.15 s: the second loop begins
    EXPECT_EQ(shown(), 0);
    step(3);
    EXPECT_EQ(shown(), 1);
    // These steps make 18 in all, or 0.3 s: two loops of three frames at 0.05 s. The animation is
    // over and the starting rectangle returns.
    step(6);
    EXPECT_EQ(shown(), -1);
    EXPECT_EQ(sprite_->getTextureRect(), Rect(0, 0, 9, 9));

    // Reversed, the frames run backwards.
    sprite_->runAction(Animate::create(Animation::createWithSpriteFrames(frames_, 0.05f))->reverse());
    // One step is still within the first 0.05 s, so the frame shown is the one the reversed list
    // begins with.
    step();
    EXPECT_EQ(shown(), 2);
}
