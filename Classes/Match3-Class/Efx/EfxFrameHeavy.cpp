/*
 * Throws a random number of short-lived sprites out of a cell. start() draws position, scale,
 * angle and speed for each shard, and throwVelocity() turns the last two into the velocity given
 * to playMoveAni(). The setters must be called before start(), which reads the ranges once per
 * call and keeps no link to the shards.
 */
#include "Match3-Class/Efx/EfxFrameHeavy.h"

#include <cmath>
#include <numbers>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Efx/pieceSprite.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/Animate.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RandomEngine.h"
#include "engine/render/GL.h"

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
constexpr int kShardZOrder = 3;

}  // namespace

EfxFrameHeavy* EfxFrameHeavy::create() {
    auto* effect = new EfxFrameHeavy();
    if (!effect->init()) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

// With the default ellipse (5, 10), 45 degrees at speed 1 gives about (3.5, 7.1), an angle of 63
// degrees. That lies between 60 and 120, so the length of 7.9 doubles to 15.8, although the drawn
// angle was outside the range.
CVector EfxFrameHeavy::throwVelocity(float degrees, float speed) const {
    const float theta = degrees * kRadians;
    CVector velocity = CVector::fromParts(std::cos(theta) * ellipse_[0] * speed, std::sin(theta) * ellipse_[1] * speed);
    // The factor looks at the angle after the ellipse has stretched it.
    for (const AngleFactor& entry : angleFactors_) {
        if (velocity.angle > entry.from && velocity.angle < entry.to) velocity.length *= entry.factor;
    }
    return velocity;
}

void EfxFrameHeavy::start(const engine::Vec2& cell, CANDY_COLOR color) {
    LyGame* game = M3GVar::_lyGame;
    if (game == nullptr || game->getLyEfxUpOne() == nullptr) return;
    engine::RandomEngine& random = engine::RandomEngine::shared();
    const engine::Vec2 centre = CtlGridMap::getInstance()->getGridPosition(cell);
    // The range vectors are read at indexes 0 and 1, so a setter must be given at least two
    // values.
    const int count = random.uniformInt(countRange_[0], countRange_[1]);
    for (int i = 0; i < count; ++i) {
        pieceSprite* shard = pieceSprite::create();
        if (shard == nullptr) continue;
        shard->setBlendFunc(engine::BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
        game->getLyEfxUpOne()->addChild(shard, kShardZOrder);
        const float a = random.uniformReal(0, 360) * kRadians;
        const float r = random.uniformReal(0, static_cast<float>(spawnRadius_));
        // The casts cut the offset to whole points towards zero: 2.9 becomes 2 and -2.9 becomes
        // -2.
        shard->setPosition(centre + engine::Vec2(static_cast<float>(static_cast<int>(r * std::cos(a))),
                                                 static_cast<float>(static_cast<int>(r * std::sin(a)))));
        // Starts invisible and grows to its drawn scale within 7/60 s.
        shard->setScale(0);
        const float scale = random.uniformReal(scaleRange_[0], scaleRange_[1]);
        engine::FiniteTimeAction* grow = engine::ScaleTo::create(7.0f / 60.0f, scale);
        // Without an animation for the colour the shard still grows and flies.
        if (engine::Animate* death = CtlGamePool::getInstance()->getCandyNormalDieAnimation(color)) {
            shard->runAction(engine::Spawn::create(death, grow));
        } else {
            shard->runAction(grow);
        }
        const float theta = random.uniformReal(initDir_[0], initDir_[1]);
        const float speed = random.uniformReal(speedRange_[0], speedRange_[1]);
        shard->playMoveAni(throwVelocity(theta, speed), gravity_);
    }
}
