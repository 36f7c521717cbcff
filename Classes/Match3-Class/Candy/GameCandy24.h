#pragma once
// The horse-feed candy (kind 24): a coloured candy that plays like a plain one, and when cleared
// flies to the horse with a light streak behind it, giving the horse one step on arrival. A live
// feed counts twice in the spawn colour tally. On a level without a horse it dies in place.
#include "Match3-Class/Candy/GameCandy.h"
#include "engine/base/RefPtr.h"

class QCoreLayer;

namespace engine {
class MotionStreak;
}

class GameCandy24 : public GameCandy {
public:
    static constexpr float kMinScale = 0.6f;
    static constexpr float kShrinkPerSecond = 0.4f;

    GameCandy24();

    void candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                   bool uncounted) override;
    void initUI() override;
    void playIdelAni() override;
    void rerollResetAniToInit() override;
    void playBigBombJump() override;
    int32_t getMyBeatScore() override;
    void beatSelf() override;
    void update(float dt) override;

    // The flight step in points for the n-th frame of the flight (from 1).
    static float stepLength(int32_t frame);

    bool isFlying() const { return flying_; }
    QCoreLayer* getFlyLayer() const { return fly_.get(); }
    QCoreLayer* getShadowLayer() const { return shadow_.get(); }
    engine::MotionStreak* getStreak() const { return streak_; }

private:
    void startFlight();
    void arrive(const engine::Vec2& at);

    QCoreLayer* view_ = nullptr;  // child of the piece until the hit
    engine::RefPtr<QCoreLayer> fly_;
    engine::RefPtr<QCoreLayer> shadow_;
    engine::MotionStreak* streak_ = nullptr;  // on the piece layer; removes itself once faded
    bool flying_ = false;
    int32_t frames_ = 0;
    engine::Vec2 lastFlyPos_;
    float flyTime_ = 0;
};
