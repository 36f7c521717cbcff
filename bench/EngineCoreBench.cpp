// One director frame with 1,000 nodes, each running an action and a repeating keyed timer.
#include <benchmark/benchmark.h>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// Drifts its target for ever; enough to exercise the action manager's per-frame path.
class Drift : public engine::Action {
public:
    static Drift* create() {
        auto* action = new Drift();
        action->autorelease();
        return action;
    }
    Action* clone() const override { return create(); }
    bool isDone() const override { return false; }
    void step(float dt) override {
        engine::Node* node = getTarget();
        node->setPosition(node->getPositionX() + dt, node->getPositionY());
    }
};

void BM_DirectorFrameWith1000Nodes(benchmark::State& state) {
    auto* director = engine::Director::getInstance();
    director->reset();
    auto* scene = engine::Scene::create();
    director->runWithScene(scene);
    int firings = 0;
    for (int i = 0; i < 1000; ++i) {
        auto* node = engine::Node::create();
        scene->addChild(node, i % 7);
        node->runAction(Drift::create());
        node->schedule([&firings](float) { ++firings; }, 0.05f, "beat");
    }
    for (auto _ : state) director->mainLoop(1.0f / 60.0f);
    benchmark::DoNotOptimize(firings);
    state.SetItemsProcessed(state.iterations() * 1000);
    director->reset();
}
BENCHMARK(BM_DirectorFrameWith1000Nodes);

}  // namespace
