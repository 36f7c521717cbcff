// Whole levels of the sample set played headless by the hint bot through the director's frames,
// from the level scene's entry to the end dialog, and the frames of a level apart: a settled
// board waiting for input (idle) and a board whose pieces move (busy), with their heap
// allocations. Each session starts from a fresh process's state (empty pools and caches, the
// director at frame 0), whatever ran before it in the program.
//
// The player data goes to /dev/shm when there is one: the settings store syncs every write to
// the disk, and that wait belongs to the device, not to the game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "PlaySession.h"
#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path dataFolder(const std::string& name) {
    const fs::path memory("/dev/shm");
    std::error_code error;
    const fs::path base = fs::is_directory(memory, error) ? memory : fs::temp_directory_path();
    return base / ("marlowen-bench-" + name + "-" + std::to_string(::getpid()));
}

int sampleLevelCount() {
    const fs::path folder = fs::path(MARLOWEN_DEFAULT_ASSETS) / ".." / "tools" / "levels" / "24";
    int count = 0;
    while (true) {
        char name[32];
        std::snprintf(name, sizeof name, "level%04d.json", count + 1);
        if (!fs::exists(folder / name)) return count;
        ++count;
    }
}

marlowen::PlayOptions optionsFor(int level, const fs::path& data) {
    marlowen::PlayOptions options;
    options.level = level;
    options.assets = MARLOWEN_DEFAULT_ASSETS;
    options.data = data.string();
    return options;
}

// Each session starts from an empty data folder. Clearing the last session's files is setup, not
// the game, so it stays out of the timed part.
marlowen::PlaySummary play(benchmark::State& state, int level, const fs::path& data,
                           const marlowen::PlayObserver& observer = {}) {
    state.PauseTiming();
    fs::remove_all(data);
    state.ResumeTiming();
    return marlowen::PlaySession(optionsFor(level, data)).run(observer);
}

// Game seconds per wall second: how many times faster than real time the level plays.
void BM_PlayLevelWithTheHintBot(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    marlowen::PlaySession::resetProcessState();  // each session resets it again when it ends
    const int level = static_cast<int>(state.range(0));
    if (level < 1) state.SkipWithError("no sample levels found next to the assets folder");
    const fs::path data = dataFolder("play");
    double gameSeconds = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        const marlowen::PlaySummary summary = play(state, level, data);
        gameSeconds += summary.gameSeconds;
        frames += summary.frames;
        benchmark::DoNotOptimize(summary.score);
        if (!summary.fault.empty()) state.SkipWithError(summary.fault.c_str());
    }
    fs::remove_all(data);
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames/level"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayLevelWithTheHintBot)
    ->Apply([](benchmark::internal::Benchmark* b) {
        const int levels = sampleLevelCount();
        for (int level = 1; level <= levels; ++level) b->Arg(level);
        if (levels == 0) b->Arg(0);  // reported as an error instead of a run without a level
    })
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The whole sample set, one level after the other.
void BM_PlayTheSampleSetWithTheHintBot(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    marlowen::PlaySession::resetProcessState();  // each session resets it again when it ends
    const fs::path data = dataFolder("set");
    const int levels = sampleLevelCount();
    double gameSeconds = 0;
    for (auto _ : state) {
        for (int level = 1; level <= levels; ++level) gameSeconds += play(state, level, data).gameSeconds;
    }
    fs::remove_all(data);
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayTheSampleSetWithTheHintBot)->UseRealTime()->Unit(benchmark::kMillisecond);

// One frame of level 1 measured between two frame reports: idle, while the bot is held back for
// ten seconds on the first settled board (the hint shows after five), and busy, while pieces
// fall after the bot's moves.
void BM_FramesOfALevel(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    marlowen::PlaySession::resetProcessState();  // each session resets it again when it ends
    const fs::path data = dataFolder("frames");
    constexpr int kIdleFrames = 600;
    struct Totals {
        double seconds = 0;
        uint64_t allocations = 0;
        uint64_t frames = 0;
        uint64_t mostAllocations = 0;
        void add(double s, uint64_t a) {
            seconds += s;
            allocations += a;
            ++frames;
            if (a > mostAllocations) mostAllocations = a;
        }
    } idle, busy;
    for (auto _ : state) {
        int held = 0;
        bool moved = false;
        Clock::time_point last{};
        uint64_t lastAllocations = 0;
        marlowen::PlayObserver observer;
        observer.onSwap = [&](int, const marlowen::BoardSwap&) { moved = true; };
        observer.holdBot = [&](bool takesInput) {
            const Clock::time_point now = Clock::now();
            const uint64_t allocations = bench::allocationCount();
            const double seconds = std::chrono::duration<double>(now - last).count();
            const uint64_t made = allocations - lastAllocations;
            const bool measured = last != Clock::time_point{};
            bool hold = false;
            if (takesInput && !moved && held < kIdleFrames) {
                // The first held frame still follows the fall that settled the board.
                if (measured && held > 0) idle.add(seconds, made);
                ++held;
                hold = true;
            } else if (!takesInput && moved && measured) {
                busy.add(seconds, made);
            }
            last = Clock::now();
            lastAllocations = bench::allocationCount();
            return hold;
        };
        const marlowen::PlaySummary summary = play(state, 1, data, observer);
        if (!summary.fault.empty()) state.SkipWithError(summary.fault.c_str());
    }
    fs::remove_all(data);
    auto perFrame = [](double value, uint64_t frames) { return frames == 0 ? 0.0 : value / static_cast<double>(frames); };
    state.counters["idle_us"] = perFrame(idle.seconds * 1e6, idle.frames);
    state.counters["idle_allocs"] = perFrame(static_cast<double>(idle.allocations), idle.frames);
    state.counters["idle_allocs_max"] = static_cast<double>(idle.mostAllocations);
    state.counters["busy_us"] = perFrame(busy.seconds * 1e6, busy.frames);
    state.counters["busy_allocs"] = perFrame(static_cast<double>(busy.allocations), busy.frames);
    state.counters["busy_allocs_max"] = static_cast<double>(busy.mostAllocations);
}
BENCHMARK(BM_FramesOfALevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
