#pragma once
// A ring that runs out from a centre and distorts the captured board picture as it passes. Each
// expansion grows the radius from 0 to the largest radius; while slowing, every step scales the
// speed and the three shock parameters by |1 - speed * dt / largest radius|, so the ring slows as
// it spreads. After its last expansion the wave turns itself off and raises
// "EVENT_EFFECTNODE_EXIT"; an endless wave starts over from its starting values.
#include "Match3-Class/Efx/EffectNode.h"
#include "engine/base/Geometry.h"

class EffectShockWave : public EffectNode {
public:
    EffectShockWave(const engine::Vec2& centre, float maxRadius, float speed);

    // A wave at (0, 0), largest radius 1, speed 100, initialised and autoreleased; null on failure.
    static EffectShockWave* createEffectShockWave();

    // The effect set-up, then its per-frame update switched on (it only ticks while the capture
    // node drives it, since the wave is never in the scene).
    bool init() override;
    void update(float dt) override;
    void updateShockWave(float dt);
    void setupUniforms() override;
    std::string getFragName() const override { return "shockwave.frag"; }
    std::string getVertName() const override { return "shockwave.vert"; }
    std::string getCachedFragKey() const override { return "shockwave"; }

    // Sets both the current and the starting shock parameters.
    void setShockParam(float a, float b, float c);
    // Arms the wave for n expansions from radius 0: below 0 endless, 0 disabled.
    void setRepeat(int n);

    // The values the callers set before setRepeat.
    void setCenter(const engine::Vec2& centre) { centre_ = centre; }
    void setSpeed(float speed) { speed_ = speed; }
    void setStartSpeed(float speed) { startSpeed_ = speed; }
    void setMaxRadius(float radius) { maxRadius_ = radius; }
    void setCurRadius(float radius) { curRadius_ = radius; }

    const engine::Vec2& getCenter() const { return centre_; }
    float getSpeed() const { return speed_; }
    float getStartSpeed() const { return startSpeed_; }
    float getMaxRadius() const { return maxRadius_; }
    float getCurRadius() const { return curRadius_; }
    const engine::Vec3& getShockParams() const { return shockParams_; }
    int getRepeat() const { return repeat_; }
    bool isEndless() const { return endless_; }
    bool isFinished() const { return finished_; }

private:
    void restoreStartValues();

    engine::Vec2 centre_;
    engine::Size resolution_;
    engine::Vec2 vertOffset_;
    float speed_;
    float startSpeed_;
    float maxRadius_;
    float curRadius_ = 0;
    int repeat_ = 0;
    bool endless_ = false;
    bool finished_ = false;
    bool slowing_ = true;
    engine::Vec3 shockParams_;
    engine::Vec3 startShockParams_;
};
