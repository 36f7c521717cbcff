// One window update of the house map on the sample map: a scroll that crosses into other grid
// cells (items shown and hidden, their looks already built) and one that stays within the cells.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Map/BIMapGrids.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The sample map on a running scene, entered at zoom 1.
struct SampleMap {
    building::LyMapScrollView* view = nullptr;

    SampleMap() {
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "marlowen-map-bench";
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(MARLOWEN_DEFAULT_ASSETS);
        files.setWritablePath(data.string());
        files.addSearchPath("layouts");
        files.addSearchPath("skeletons");
        engine::UserDefault::getInstance().setDirectory(data.string());
        building::CtlMapParse::getInstance()->parseMap(building::MAP_IDX_1);
        building::MapGrids::getInstance()->parseGrids(building::MAP_IDX_1);
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        building::LyMap* screen = building::LyMap::create();
        scene->addChild(screen);
        view = screen->getLyScrollview();
        engine::Director::getInstance()->stepFrames(1);
        view->setZoomScale(1);
    }
};

SampleMap& sampleMap() {
    static SampleMap map;
    return map;
}

// Between the hall (cells 7..8) and the kitchen (cells 9..10): every update changes the cells.
void BM_MapWindowCrossingCells(benchmark::State& state) {
    building::LyMapScrollView* view = sampleMap().view;
    bool kitchen = false;
    for (auto _ : state) {
        view->setContentOffset(kitchen ? engine::Vec2(-4600, -2600) : engine::Vec2(-3500, -1870));
        view->updateWindow();
        kitchen = !kitchen;
    }
}
BENCHMARK(BM_MapWindowCrossingCells);

// Ten points to and fro inside the same cells: the update finds nothing to do.
void BM_MapWindowSameCells(benchmark::State& state) {
    building::LyMapScrollView* view = sampleMap().view;
    bool right = false;
    for (auto _ : state) {
        view->setContentOffset(right ? engine::Vec2(-3610, -2010) : engine::Vec2(-3600, -2000));
        view->updateWindow();
        right = !right;
    }
}
BENCHMARK(BM_MapWindowSameCells);

}  // namespace
