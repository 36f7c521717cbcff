// A board's outline coming in and its background leaving, frame by frame through the director:
// a piece at every corner of a 9 by 10 board, each fading in once for every cell it meets (up to
// four overlapping eased fades in one group, delayed by the cell's distance to the middle), and
// one background node fading out once per cell.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/DelayedFade.h"
#include "engine/actions/DelayedFades.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kColumns = 9;
constexpr int kRows = 10;
constexpr float kFrame = 1.0f / 60.0f;

float distanceToTheMiddle(int x, int y) {
    const auto dx = static_cast<float>(x - kColumns / 2);
    const auto dy = static_cast<float>(y - kRows / 2);
    return std::sqrt(dx * dx + dy * dy);
}

void addOutline(Node* scene) {
    for (int cornerY = 0; cornerY <= kRows; ++cornerY) {
        for (int cornerX = 0; cornerX <= kColumns; ++cornerX) {
            Node* piece = Node::create();
            scene->addChild(piece);
            piece->setOpacity(0);
            DelayedFades* fades = DelayedFades::create();
            for (int y = std::max(cornerY - 1, 0); y < std::min(cornerY + 1, kRows); ++y) {
                for (int x = std::max(cornerX - 1, 0); x < std::min(cornerX + 1, kColumns); ++x) {
                    fades->add(DelayedFade::createEasedIn(distanceToTheMiddle(x, y) * 0.1f, 0.5f, 255, 0.4f));
                }
            }
            piece->runAction(fades);
        }
    }
}

void addBackground(Node* scene) {
    Node* background = Node::create();
    scene->addChild(background);
    DelayedFades* fades = DelayedFades::create();
    fades->reserve(kColumns * kRows);
    float longest = 0.0f;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const float delay = distanceToTheMiddle(x, y) * 0.15f;
            longest = std::max(longest, delay);
            fades->add(DelayedFade::create(delay, longest, 0));
        }
    }
    background->runAction(fades);
}

void BM_OutlineAndBackgroundFades(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->stepFrames(1);
    long frames = 0;
    for (auto _ : state) {
        addOutline(scene);
        addBackground(scene);
        while (director->getActionManager()->getNumberOfRunningActions() > 0) {
            director->mainLoop(kFrame);
            ++frames;
        }
        state.PauseTiming();
        scene->removeAllChildren();
        director->stepFrames(1);
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    director->reset();
    director->stepFrames(1);
}
BENCHMARK(BM_OutlineAndBackgroundFades)->Unit(benchmark::kMicrosecond);

}  // namespace
