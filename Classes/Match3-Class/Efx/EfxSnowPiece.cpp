/*
 * Gives snow pieces their look and turning: showSnow runs the pooled animation if the pool hands
 * one out, and spinBy adds to a running angle, so successive calls accumulate.
 */
#include "Match3-Class/Efx/EfxSnowPiece.h"

#include "Match3-Class/Controller/CtlGamePool.h"
#include "engine/actions/Animate.h"
#include "engine/base/RandomEngine.h"
#include "engine/render/GL.h"

int32_t EfxSnowPiece::randomWhole(int32_t low, int32_t high) { return engine::RandomEngine::shared().uniformInt(low, high); }

void EfxSnowPiece::showSnow() {
    setBlendFunc(engine::BlendFunc{GL_ONE, GL_ONE});
    if (engine::Animate* snow = CtlGamePool::getInstance()->getSnowAnimation()) runAction(snow);
}

void EfxSnowPiece::spinBy(float degrees) {
    spin_ += degrees;
    setRotation(spin_);
}
