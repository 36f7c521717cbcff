// The whole app booted headless and the driver's journey through it, on a fresh data folder each
// time (in memory, ScratchFolder.h), after an untimed one (WarmUp.h): wall time per journey, and
// simulated frames per second of wall time.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BootSession.h"
#include "ScratchFolder.h"
#include "WarmUp.h"

namespace {

marlowen::BootSummary journey(const std::filesystem::path& data) {
    marlowen::BootOptions options;
    options.assets = MARLOWEN_DEFAULT_ASSETS;
    options.data = data.string();
    options.seed = 7;
    return marlowen::runBootSession(options);
}

void BM_BootJourney(benchmark::State& state) {
    const std::filesystem::path data = bench::scratchFolder("boot");
    bench::warmUpOnce("boot journey", [&] {
        std::filesystem::remove_all(data);
        journey(data);
    });
    uint64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        const marlowen::BootSummary summary = journey(data);
        frames += summary.frames;
        benchmark::DoNotOptimize(summary.phases.size());
    }
    std::filesystem::remove_all(data);
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BootJourney)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
