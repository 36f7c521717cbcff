// The move search and the reshuffle on a settled full 9 x 10 board of plain candies in a
// four-colour pattern that offers no move, so every one of the board's 161 swaps is examined.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "App-Class/AppPlatform.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlCandyReroll.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Scene.h"
#include "json/Json.h"
#include "platform/FakeJavaBackend.h"
#include "PlaySession.h"

namespace {

using json11::Json;

// Colours 1 2 1 2 ... over 3 4 3 4 ...: no swap lines up three, no 2 x 2 square holds three alike.
Json noMoveLevel() {
    Json::array tiles, candies;
    for (int y = 0; y < 10; ++y) {
        Json::array tileRow, candyRow;
        for (int x = 0; x < 9; ++x) {
            tileRow.push_back(0x1);
            candyRow.push_back(1 | ((1 + x % 2 + 2 * (y % 2)) << 6));
        }
        tiles.push_back(tileRow);
        candies.push_back(candyRow);
    }
    Json::array colours;
    for (int c = 1; c <= 4; ++c) colours.push_back(Json::object{{"type", 1}, {"color", c}, {"data", 0}, {"weight", 10}});
    return Json::object{{"drop", "0"},
                        {"moveLimit", 30},
                        {"ruleDefinitions", Json::object{{"Initialization", colours}}},
                        {"spawnTiles", Json::array{}},
                        {"winCondition", Json::array{Json::array{0, 999}}},
                        {"tileMap", tiles},
                        {"tileCandy", candies}};
}

// The board in a running scene, built from the level above; torn down on destruction. It starts
// from a fresh process's state and leaves that state behind, so that no other benchmark's pools,
// caches or frame count reach it or come from it.
class SettledBoard {
public:
    SettledBoard()
        : root_(std::filesystem::temp_directory_path() / ("marlowen-hint-bench-" + std::to_string(::getpid()))),
          reportLog_{AppPlatform::kUtilsClassPath, "Java_reportLog", "(Ljava/lang/String;)V"} {
        marlowen::PlaySession::resetProcessState();
        std::filesystem::create_directories(root_);
        std::ofstream(root_ / CtlLevelData::levelFileName(1)) << noMoveLevel().dump();
        // Candy views with the timelines the pieces loop, so that a replay replaces the running one.
        for (int c = 1; c <= 4; ++c) {
            std::ofstream(root_ / ("Candy_Init_1_" + std::to_string(c) + ".ccbi"))
                << R"({"format": "layout", "version": 1, "root": {"class": "QCoreLayer"},)"
                << R"( "timelines": [{"name": "init", "duration": 1}, {"name": "tishi", "duration": 1}]})";
        }
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        platform::FakeJavaBackend::shared().answer(reportLog_);
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        engine::FileUtils::getInstance().reset();
        engine::FileUtils::getInstance().setResourceRoot(root_.string());
        // The board's outlines draw the shipped pictures, as in a level session: the fixture's own
        // folder holds only the level and the candy views.
        engine::FileUtils::getInstance().addSearchPath(std::filesystem::absolute(MARLOWEN_DEFAULT_ASSETS).string());
        savedZipFloor_ = M3GVar::_useZipFloor;
        M3GVar::_useZipFloor = false;
        M3GVar::_lvId = 1;
        std::srand(5);
        CtlLevelData::getInstance()->initLvMesById(1);
        CtlWinCondition::getInstance()->init();
        engine::Scene* scene = engine::Scene::create();
        director->runWithScene(scene);
        scene->addChild(IG_TileMap::create());
        director->stepFrames(1);
    }
    ~SettledBoard() {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->stepFrames(1);
        platform::FakeJavaBackend::shared().forget(reportLog_);
        platform::FakeJavaBackend::shared().clearCalls();
        CtlLevelData::getInstance()->freeMemory();
        M3GVar::_useZipFloor = savedZipFloor_;
        engine::FileUtils::getInstance().reset();
        std::filesystem::remove_all(root_);
        marlowen::PlaySession::resetProcessState();
    }

private:
    std::filesystem::path root_;
    platform::JavaMethod reportLog_;
    bool savedZipFloor_ = true;
};

void BM_BestSwapOfASettledFullBoard(benchmark::State& state) {
    SettledBoard board;
    CtlCandyIdel* idel = CtlCandyIdel::getInstance();
    if (idel->getShowTipInfo().priority != s_tip_info::kNoMove) state.SkipWithError("the board offers a move");
    for (auto _ : state) benchmark::DoNotOptimize(idel->getShowTipInfo());
}
BENCHMARK(BM_BestSwapOfASettledFullBoard);

void BM_ValidMoveCheckOfASettledFullBoard(benchmark::State& state) {
    SettledBoard board;
    CtlCandyIdel* idel = CtlCandyIdel::getInstance();
    for (auto _ : state) benchmark::DoNotOptimize(idel->checkHaveEffectiveCandyExchange());
}
BENCHMARK(BM_ValidMoveCheckOfASettledFullBoard);

// One reshuffle of the 90 candies: the deal (with as many attempts as it takes) and the start of
// the ghost animation, which is cut short between iterations, outside the timing.
void BM_ReshuffleOfAFullBoard(benchmark::State& state) {
    SettledBoard board;
    CtlCandyReroll* reroll = CtlCandyReroll::getInstance();
    long attempts = 0;
    for (auto _ : state) {
        reroll->startReroll();
        state.PauseTiming();
        attempts += reroll->getAttempts();
        // Cut the animation short: the ghosts go, the dealt pieces show, the board is released.
        IG_TileMap* view = M3GVar::_IG_TileMap;
        std::vector<engine::Node*> ghosts;
        for (engine::Node* child : view->getLyCandy()->getChildren()) {
            if (child->getLocalZOrder() == CtlCandyReroll::kGhostZOrder) ghosts.push_back(child);
        }
        for (engine::Node* ghost : ghosts) ghost->removeFromParent();
        for (GameCandy* piece : reroll->getItems()) piece->setVisible(true);
        view->unschedule(CtlCandyReroll::kEndKey);
        CtlGameInput::getInstance()->init();
        engine::Director::getInstance()->stepFrames(1);
        platform::FakeJavaBackend::shared().clearCalls();
        engine::AnimationManager::clearPlayRecords();
        state.ResumeTiming();
    }
    state.counters["attempts"] = benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReshuffleOfAFullBoard)->Unit(benchmark::kMicrosecond);

// The yardstick for the two searches above: a plain scan of the 161 swaps of a 9 x 10 colour
// array in the same pattern, each swap tested for a line of three at both of its cells.
namespace plainscan {

constexpr int kColumns = 9;
constexpr int kRows = 10;
using Colours = std::array<int8_t, kColumns * kRows>;

int8_t at(const Colours& board, int x, int y) {
    return x < 0 || y < 0 || x >= kColumns || y >= kRows ? int8_t{-1} : board[y * kColumns + x];
}

bool lineThrough(const Colours& board, int x, int y) {
    const int8_t c = at(board, x, y);
    auto run = [&](int dx, int dy) {
        int n = 0;
        while (at(board, x + dx * (n + 1), y + dy * (n + 1)) == c) ++n;
        return n;
    };
    return run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2;
}

bool swapMatches(Colours& board, int x, int y, int tx, int ty) {
    std::swap(board[y * kColumns + x], board[ty * kColumns + tx]);
    const bool match = lineThrough(board, x, y) || lineThrough(board, tx, ty);
    std::swap(board[y * kColumns + x], board[ty * kColumns + tx]);
    return match;
}

int movesOf(Colours& board) {
    int moves = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (x + 1 < kColumns) moves += swapMatches(board, x, y, x + 1, y);
            if (y + 1 < kRows) moves += swapMatches(board, x, y, x, y + 1);
        }
    }
    return moves;
}

}  // namespace plainscan

void BM_PlainScanOfTheSwapsOfAColourArray(benchmark::State& state) {
    plainscan::Colours board{};
    for (int y = 0; y < plainscan::kRows; ++y) {
        for (int x = 0; x < plainscan::kColumns; ++x) {
            board[y * plainscan::kColumns + x] = static_cast<int8_t>(1 + x % 2 + 2 * (y % 2));
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(board);
        benchmark::DoNotOptimize(plainscan::movesOf(board));
    }
}
BENCHMARK(BM_PlainScanOfTheSwapsOfAColourArray);

}  // namespace
