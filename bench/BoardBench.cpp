// One director frame (actions, the board update and every timer) on a full 9 x 10 board while
// pieces fall: whenever the board has settled, its lower half is emptied (outside the timing) and
// refills from the spawn points in the top row. The counters say how many refills ran and how many
// of the measured frames had the board at rest (few: the refill starts on the next frame).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "json/Json.h"
#include "platform/FakeJavaBackend.h"
#include "PlaySession.h"
#include "App-Class/AppPlatform.h"

namespace {

using json11::Json;

// Spawn points across the top row, every cell a candy whose colour the spawn rules choose.
Json fullBoardLevel() {
    Json::array tiles, candies;
    for (int y = 0; y < 10; ++y) {
        Json::array tileRow, candyRow;
        for (int x = 0; x < 9; ++x) {
            tileRow.push_back(y == 0 ? 0x9 : 0x1);
            candyRow.push_back(1);  // kind 1, colour 0
        }
        tiles.push_back(tileRow);
        candies.push_back(candyRow);
    }
    Json::array spawns, colours;
    for (int x = 0; x < 9; ++x) spawns.push_back(Json::object{{"x", x}, {"y", 0}, {"rule", "Initialization"}});
    for (int c = 1; c <= 5; ++c) colours.push_back(Json::object{{"type", 1}, {"color", c}, {"data", 0}, {"weight", 10}});
    return Json::object{{"drop", "0"},
                        {"moveLimit", 30},
                        {"ruleDefinitions", Json::object{{"Initialization", colours}}},
                        {"spawnTiles", spawns},
                        {"winCondition", Json::array{Json::array{0, 999}}},
                        {"tileMap", tiles},
                        {"tileCandy", candies}};
}

void emptyLowerHalf(CtlGridMap* map) {
    for (int y = 5; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) {
            const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
            if (GameCandy* candy = map->getCandy(cell)) candy->removeSelf();
            map->setCandy(cell, nullptr);
            map->setState(cell, GRID_STATE_EMPTY);
        }
    }
}

void BM_BoardUpdateWhilePiecesFall(benchmark::State& state) {
    marlowen::PlaySession::resetProcessState();  // nothing of an earlier benchmark reaches this one
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("marlowen-board-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::ofstream(root / CtlLevelData::levelFileName(1)) << fullBoardLevel().dump();
    // Empty views for the candies, so that no missing file is reported inside the timing.
    for (int c = 1; c <= 5; ++c) {
        std::ofstream(root / ("Candy_Init_1_" + std::to_string(c) + ".ccbi"))
            << R"({"format": "layout", "version": 1, "root": {"class": "QCoreLayer"}})";
    }

    engine::Log::setStderrLevel(engine::LogLevel::Error);
    // The log lines the views hand to the Java side are answered, not reported as missing.
    platform::FakeJavaBackend& java = platform::FakeJavaBackend::shared();
    const platform::JavaMethod reportLog{AppPlatform::kUtilsClassPath, "Java_reportLog", "(Ljava/lang/String;)V"};
    java.answer(reportLog);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::FileUtils::getInstance().reset();
    engine::FileUtils::getInstance().setResourceRoot(root.string());
    // The board's outlines draw the shipped pictures, as in a level session: the fixture's own
    // folder holds only the level and the candy views.
    engine::FileUtils::getInstance().addSearchPath(std::filesystem::absolute(MARLOWEN_DEFAULT_ASSETS).string());
    const bool savedZipFloor = M3GVar::_useZipFloor;
    M3GVar::_useZipFloor = false;
    M3GVar::_lvId = 1;
    std::srand(5);
    CtlLevelData::getInstance()->initLvMesById(1);
    CtlWinCondition::getInstance()->init();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    IG_TileMap* view = IG_TileMap::create();
    scene->addChild(view);
    director->stepFrames(1);
    view->startUpdate();  // as the goal tip does when it has shown the goals

    CtlGridMap* map = CtlGridMap::getInstance();
    const float dt = engine::Director::DEFAULT_FRAME;
    long refills = 0;
    long restingFrames = 0;
    for (auto _ : state) {
        if (map->getMapState()) {
            state.PauseTiming();
            director->mainLoop(dt);  // the removed pieces die here
            emptyLowerHalf(map);
            java.clearCalls();
            ++refills;
            state.ResumeTiming();
        }
        director->mainLoop(dt);
        if (map->getMapState()) ++restingFrames;
    }
    state.counters["refills"] = benchmark::Counter(static_cast<double>(refills));
    state.counters["resting_frames"] = benchmark::Counter(static_cast<double>(restingFrames));

    director->reset();
    director->stepFrames(1);
    java.forget(reportLog);
    java.clearCalls();
    CtlLevelData::getInstance()->freeMemory();
    M3GVar::_useZipFloor = savedZipFloor;
    engine::FileUtils::getInstance().reset();
    std::filesystem::remove_all(root);
    marlowen::PlaySession::resetProcessState();  // its pools and frame count reach no later benchmark
}
BENCHMARK(BM_BoardUpdateWhilePiecesFall)->Unit(benchmark::kMicrosecond);

}  // namespace
