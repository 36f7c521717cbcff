// One frame of the director with a busy scene: 1,000 nodes, each running an action and a
// keyed timer.
#include <benchmark/benchmark.h>

#include <memory>

#include "FreshHeap.h"
#include "engine/actions/Actions.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

void BM_DirectorFrameWithBusyNodes(benchmark::State& state) {
    const int nodeCount = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    director->reset();
    director->stepFrames(1);

    // The nodes run on a scheduler and an action manager of their own, made in a fresh heap, which
    // the director's frame drives: the director's own keep the elements that earlier benchmarks
    // left for reuse, wherever in the heap those lie.
    bench::FreshHeap heap;
    auto scheduler = std::make_unique<Scheduler>();
    auto* actions = new ActionManager();
    scheduler->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false);
    director->getScheduler()->scheduleUpdate(scheduler.get(), 0, false);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->stepFrames(1);

    long ticks = 0;
    for (int i = 0; i < nodeCount; ++i) {
        Node* node = Node::create();
        node->setScheduler(scheduler.get());
        node->setActionManager(actions);
        node->setPosition(Vec2(static_cast<float>(i % 40) * 17.0f, static_cast<float>(i / 40) * 48.0f));
        scene->addChild(node);
        auto* move = MoveBy::create(0.5f + 0.001f * static_cast<float>(i % 100), Vec2(30.0f, -12.0f));
        node->runAction(RepeatForever::create(
            Sequence::create(EaseInOut::create(move, 2.0f), move->reverse())));
        node->schedule([&ticks](float) { ++ticks; }, 0.1f, "bench_tick");
    }
    director->stepFrames(1);

    for (auto _ : state) director->mainLoop(1.0f / 60.0f);

    state.counters["timer_fires"] = benchmark::Counter(static_cast<double>(ticks));
    director->reset();
    director->stepFrames(1);
    director->getScheduler()->unscheduleUpdate(scheduler.get());
    actions->release();
}
BENCHMARK(BM_DirectorFrameWithBusyNodes)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
