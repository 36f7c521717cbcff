/*
 * Runs a ring outwards by the clock and hands its radius, centre and shock values to the shader.
 * setRepeat arms the wave, update advances it while expansions remain, and setupUniforms copies
 * the current state to the program. Start speed and shock parameters have to be set before
 * setRepeat, which loads the current values from them.
 */
#include "Match3-Class/Efx/EffectShockWave.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

EffectShockWave::EffectShockWave(const engine::Vec2& centre, float maxRadius, float speed)
    : centre_(centre), speed_(speed), startSpeed_(speed), maxRadius_(maxRadius) {
    setRepeat(-1);
}

EffectShockWave* EffectShockWave::createEffectShockWave() {
    auto* wave = new (std::nothrow) EffectShockWave(engine::Vec2(0, 0), 1, 100);
    if (wave == nullptr || !wave->init()) {
        delete wave;
        return nullptr;
    }
    wave->autorelease();
    return wave;
}

bool EffectShockWave::init() {
    if (!EffectNode::init()) return false;
    scheduleUpdate();
    return true;
}

void EffectShockWave::setShockParam(float a, float b, float c) {
    shockParams_ = engine::Vec3(a, b, c);
    startShockParams_ = shockParams_;
}

void EffectShockWave::restoreStartValues() {
    speed_ = startSpeed_;
    shockParams_ = startShockParams_;
}

// A speed given through setSpeed alone does not survive this call: the start speed replaces it.
void EffectShockWave::setRepeat(int n) {
    finished_ = false;
    setEffectEnable(true);
    repeat_ = n;
    restoreStartValues();
    endless_ = false;
    curRadius_ = 0;
    if (n < 0) endless_ = true;
    if (n == 0) setEffectEnable(false);
}

void EffectShockWave::update(float dt) {
    if (endless_ || repeat_ > 0) updateShockWave(dt);
}

void EffectShockWave::updateShockWave(float dt) {
    const float growth = speed_ * dt;
    curRadius_ += growth;
    if (slowing_) {
        // With speed 1000, largest radius 200 and a step of 0.016 s, the ring grows by 16, k is
        // 0.92 and the next step runs at 920.
        const float k = std::fabs(1.0f - growth / maxRadius_);
        speed_ *= k;
        shockParams_ = engine::Vec3(shockParams_.x * k, shockParams_.y * k, shockParams_.z * k);
    }
    if (curRadius_ < maxRadius_) return;
    curRadius_ = 0;
    if (endless_) {
        restoreStartValues();
        return;
    }
    if (repeat_ > 0) --repeat_;
    if (repeat_ != 0) return;
    finished_ = true;
    setEffectEnable(false);
    if (slowing_) restoreStartValues();
    // Raised last, once the wave has settled its own state, because the listener drops the wave on
    // this event.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_EFFECTNODE_EXIT, this);
}

void EffectShockWave::setupUniforms() {
    resolution_ = engine::Director::getInstance()->getVisibleSize();
    // Set ahead of the null check, so the blend function is right even without a program.
    setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    engine::GLProgramState* state = getGLProgramState();
    if (state == nullptr) return;
    state->setUniformVec2("center", centre_ - vertOffset_);
    state->setUniformVec2("resolution", engine::Vec2(resolution_.width, resolution_.height));
    state->setUniformVec3("shockParams", shockParams_);
    state->setUniformVec2("vertOffset", vertOffset_);
    state->setUniformFloat("currentRadius", curRadius_);
    state->apply(engine::AffineTransform::IDENTITY);
}
