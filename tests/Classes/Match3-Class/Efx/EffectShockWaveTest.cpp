/*
 * A ring-shaped wave is driven by calling update() by hand, without a scene, so that each frame's
 * length is known. Its radius grows while speed and shock parameters shrink together; at the
 * largest radius it returns to its starting values and either ends with an exit event or starts
 * over, depending on the repeat count. The "shockwave" program is registered first, because the
 * wave's uniforms are set on it.
 */
#include "Match3-Class/Efx/EffectShockWave.h"

#include <gtest/gtest.h>

#include "TempAssets.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/GLProgramCache.h"

namespace {

class EffectShockWaveTest : public TempAssets {
protected:
    void SetUp() override {
        TempAssets::SetUp();
        engine::GLProgramCache::getInstance()->addGLProgram(engine::GLProgram::createWithByteArrays("v", "f"),
                                                            "shockwave");
    }

    // The bombs' wave: speed 1000, largest radius 200, one expansion.
    static EffectShockWave* bombWave() {
        EffectShockWave* wave = EffectShockWave::createEffectShockWave();
        wave->setShockParam(30, 10.1f, 120);
        wave->setSpeed(1000);
        wave->setStartSpeed(1000);
        wave->setMaxRadius(200);
        wave->setCurRadius(0);
        wave->setCenter(engine::Vec2(340, 600));
        // The repeat count also switches the wave on. With 0 it stays off, as a later test shows.
        wave->setRepeat(1);
        return wave;
    }
};

TEST_F(EffectShockWaveTest, BombWaveReachesItsLargestRadiusOnFrame21) {
    EffectShockWave* wave = bombWave();
    int exits = 0;
    // The event's user data names the wave that ended. Counting the events shows that none comes
    // early and that the last frame sends exactly one.
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        EVENT_EFFECTNODE_EXIT, [&](engine::EventCustom* event) {
            EXPECT_EQ(event->getUserData(), wave);
            ++exits;
        });
    // At full speed, 20 frames would carry the ring to 1000 * 20 / 60 = 333. The slowing holds it
    // between 190 and 200, one frame short of the end.
    for (int frame = 1; frame <= 20; ++frame) wave->update(1.0f / 60);
    EXPECT_LT(wave->getCurRadius(), 200);
    EXPECT_GT(wave->getCurRadius(), 190);
    // Slowed to about a third of its speed, the parameters by the same factor.
    EXPECT_NEAR(wave->getSpeed(), 350, 15);
    // Both ratios are the same factor: at a speed of 350 the first parameter would be 30 * 0.35 =
    // 10.5.
    EXPECT_NEAR(wave->getShockParams().x / 30, wave->getSpeed() / 1000, 1e-4);
    EXPECT_EQ(exits, 0);

    wave->update(1.0f / 60);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(wave->isFinished());
    EXPECT_FALSE(wave->isEffectEnable());
    // The starting values come back even though no expansion is left, so the radius never shows
    // 200 after this update.
    EXPECT_EQ(wave->getCurRadius(), 0);
    EXPECT_EQ(wave->getSpeed(), 1000);
    EXPECT_EQ(wave->getShockParams(), engine::Vec3(30, 10.1f, 120));

    wave->update(1.0f / 60);  // spent: nothing moves any more
    EXPECT_EQ(wave->getCurRadius(), 0);
}

TEST_F(EffectShockWaveTest, RepeatCountArmsTheWave) {
    EffectShockWave* wave = bombWave();
    wave->setRepeat(0);
    EXPECT_FALSE(wave->isEffectEnable());
    // A running wave would have moved far in a tenth of a second, so a radius of 0 shows that the
    // update was ignored.
    wave->update(0.1f);
    EXPECT_EQ(wave->getCurRadius(), 0);

    wave->setRepeat(-1);
    EXPECT_TRUE(wave->isEndless());
    EXPECT_TRUE(wave->isEffectEnable());
    // The 21 frames are one full expansion. The restart falls into the last of them and adds no
    // movement of its own, so the radius is exactly 0.
    for (int frame = 0; frame < 21; ++frame) wave->update(1.0f / 60);
    // Restarted from radius 0 with its starting values, still running.
    EXPECT_EQ(wave->getCurRadius(), 0);
    EXPECT_EQ(wave->getSpeed(), 1000);
    EXPECT_TRUE(wave->isEffectEnable());
    wave->update(1.0f / 60);
    EXPECT_NEAR(wave->getCurRadius(), 1000.0f / 60, 1e-3);
}

TEST_F(EffectShockWaveTest, UniformsCarryTheRingState) {
    EffectShockWave* wave = bombWave();
    wave->update(1.0f / 60);
    // The uniforms are filled from the wave's present state, so this call follows the update whose
    // radius it should carry.
    wave->setupUniforms();
    engine::GLProgramState* state = wave->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getGLProgram(), engine::GLProgramCache::getInstance()->getGLProgram("shockwave"));
    EXPECT_EQ(std::get<engine::Vec2>(*state->getUniform("center")), engine::Vec2(340, 600));
    EXPECT_EQ(std::get<float>(*state->getUniform("currentRadius")), wave->getCurRadius());
    EXPECT_EQ(std::get<engine::Vec3>(*state->getUniform("shockParams")), wave->getShockParams());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(std::get<engine::Vec2>(*state->getUniform("resolution")), engine::Vec2(visible.width, visible.height));
    EXPECT_EQ(wave->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

}  // namespace
