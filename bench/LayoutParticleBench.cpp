// One frame of a full layout-file emitter: the update of 150 live particles and their quads.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Common/Engine/QuorLayoutParticleSystemQuad.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Fills the emitter before timing, then drives update by hand, so the director's own frame work
// stays out of the figure.
void BM_LayoutParticleFrameOfAFullEmitter(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    std::srand(1);
    QuorLayoutParticleSystemQuad* system = QuorLayoutParticleSystemQuad::create();
    system->setEmissionRate(1000);
    // At 1/60 per update, 60,000 updates add up to this life, so the particles from the setup
    // outlast a long stretch of the loop.
    system->setLife(1000);
    system->setDuration(QuorLayoutParticleSystem::DURATION_INFINITY);
    system->setEmitFirstFrameEnabled(true);
    system->setStartSize(12);
    system->setEndSize(4);
    system->setSpeed(40);
    system->setAngleVar(180);
    system->setGravity(engine::Vec2(0, -30));
    system->setStartColor(engine::Color4F(1, 0.8f, 0.2f, 1));
    system->setEndColor(engine::Color4F(1, 0.2f, 0.2f, 0));
    scene->addChild(system);
    director->stepFrames(2);
    // There is no return here: after SkipWithError the loop below runs no iterations, while the
    // director's reset at the end still happens.
    if (system->getParticleCount() != system->getTotalParticles()) state.SkipWithError("the emitter is not full");

    for (auto _ : state) {
        system->update(1.0f / 60.0f);
        benchmark::DoNotOptimize(system->getQuads().data());
    }
    // Read after the loop, so this is the count at the end of the run.
    state.counters["particles"] = static_cast<double>(system->getParticleCount());
    director->reset();
    director->stepFrames(1);
}
BENCHMARK(BM_LayoutParticleFrameOfAFullEmitter)->Unit(benchmark::kMicrosecond);

}  // namespace
