// The game's JSON particle systems: one frame (update and quads) of a continuous emitter of 100
// particles, with its heap allocations; the life of a burst's system made from a parsed file
// (made, on the scene for a few frames, removed) with its allocations; and a whole sample level played with the engine's
// particle count factor at 1 (as on a device) and at 0 (no particle emitted).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "ScratchFolder.h"
#include "WarmUp.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "PlaySession.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "json/Json.h"

namespace {

namespace fs = std::filesystem;

std::string continuousEmitter() {
    json11::Json::array ramp;
    for (int i = 0; i <= 100; ++i) ramp.push_back(i);
    return json11::Json(json11::Json::object{
                            {"maxParticles", 100}, {"particleLifespan", 2.0}, {"duration", -1.0},
                            {"speed", 60.0}, {"angleVariance", 180.0}, {"gravityy", -30.0},
                            {"startParticleSizeWidth", 16.0}, {"startParticleSizeHeight", 16.0},
                            {"finishParticleSizeWidth", 4.0}, {"finishParticleSizeHeight", 4.0},
                            {"rotationEnd", -1.0}, {"rotationEndVariance", 90.0}, {"startColorAlpha", 1.0},
                            {"frameRate", 12}, {"sizeWidthChangeLaw", ramp}, {"sizeHeightChangeLaw", ramp},
                            {"spinChangeLaw", ramp}, {"colorAChangeLaw", ramp}, {"windOffset", ramp},
                            {"maxWindX", 5.0}, {"speedXOffset", ramp}})
        .dump();
}

void BM_JsonParticleFrameOfAContinuousEmitter(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    std::srand(1);
    QuorParticleSystemQuad* system = QuorParticleSystemQuad::createWithJsonString(continuousEmitter());
    if (system == nullptr) {
        state.SkipWithError("the emitter cannot be made");
        return;
    }
    scene->addChild(system);
    director->stepFrames(240);  // levelled off near 85 particles
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        system->update(1.0f / 60.0f);
        benchmark::DoNotOptimize(system->getQuads().data());
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::allocationCount() - before),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["particles"] = static_cast<double>(system->getParticleCount());
    director->reset();
    director->stepFrames(1);
}
BENCHMARK(BM_JsonParticleFrameOfAContinuousEmitter)->Unit(benchmark::kMicrosecond);

// One system of a burst from a file already parsed, as a breaking candy makes two: made, on the
// scene for 30 updates with the count factor of a headless run (0), removed and freed. The
// director does not step (millions of frames would move its clocks far past a level's).
void BM_JsonParticleSystemOfABurst(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    std::srand(1);
    engine::ParticleSystem::setTotalParticleCountFactor(0);
    const std::string file = "bench-burst.json";
    std::string error;
    QuorParticleSystem::s_mapJson[file] = json11::Json::parse(continuousEmitter(), error);
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        QuorParticleSystemQuad* system = QuorParticleSystemQuad::createWithJsonFile(file);
        if (system == nullptr) {
            state.SkipWithError("the emitter cannot be made");
            break;
        }
        scene->addChild(system);
        for (int frame = 0; frame < 30; ++frame) system->update(1.0f / 60.0f);
        system->removeFromParent();
        engine::AutoreleasePool::current().clear();  // as at the end of a frame: it is freed
    }
    state.counters["allocs/system"] = benchmark::Counter(static_cast<double>(bench::allocationCount() - before),
                                                         benchmark::Counter::kAvgIterations);
    QuorParticleSystem::s_mapJson.erase(file);
    engine::ParticleSystem::setTotalParticleCountFactor(1);
    director->reset();
    director->stepFrames(1);
}
BENCHMARK(BM_JsonParticleSystemOfABurst)->Unit(benchmark::kMicrosecond);

// Game seconds per wall second of sample level 3 (many plain candies burst), by count factor.
void BM_PlayALevelByParticleCountFactor(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    const fs::path data = bench::scratchFolder("particles");
    marlowen::PlayOptions options;
    options.level = 3;
    options.assets = MARLOWEN_DEFAULT_ASSETS;
    options.data = data.string();
    options.particleCountFactor = static_cast<float>(state.range(0));
    auto session = [&] {
        fs::remove_all(data);
        return marlowen::PlaySession(options).run();
    };
    double gameSeconds = 0;
    marlowen::PlaySession::resetProcessState();  // each session resets it again when it ends
    bench::warmUpOnce("level 3 by particle count factor " + std::to_string(state.range(0)), session);
    for (auto _ : state) {
        const marlowen::PlaySummary summary = session();
        gameSeconds += summary.gameSeconds;
        if (!summary.fault.empty()) state.SkipWithError(summary.fault.c_str());
    }
    fs::remove_all(data);
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayALevelByParticleCountFactor)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
