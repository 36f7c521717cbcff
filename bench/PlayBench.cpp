// One whole level played headless by the hint bot, from the level scene's entry to the end
// dialog: the time per level, and how many frames of 1/60 s are simulated per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "PlaySession.h"
#include "engine/base/Log.h"

namespace {

void BM_PlayLevelWithTheHintBot(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("marlowen-bench-play-" + std::to_string(getpid()));
    marlowen::PlayOptions options;
    options.level = static_cast<int>(state.range(0));
    options.assets = MARLOWEN_DEFAULT_ASSETS;
    options.data = data.string();
    uint64_t frames = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const marlowen::PlaySummary summary = marlowen::PlaySession(options).run();
        frames += summary.frames;
        benchmark::DoNotOptimize(summary.score);
        if (!summary.fault.empty()) state.SkipWithError(summary.fault.c_str());
    }
    std::filesystem::remove_all(data);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames/level"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayLevelWithTheHintBot)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
