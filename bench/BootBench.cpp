// The whole app booted headless and the driver's journey through it, on a fresh data folder each
// time: wall time per journey, and simulated frames per second of wall time.
#include <benchmark/benchmark.h>

#include "BootSession.h"

namespace {

void BM_BootJourney(benchmark::State& state) {
    uint64_t frames = 0;
    for (auto _ : state) {
        marlowen::BootOptions options;
        options.assets = MARLOWEN_DEFAULT_ASSETS;
        options.seed = 7;
        const marlowen::BootSummary summary = marlowen::runBootSession(options);
        frames += summary.frames;
        benchmark::DoNotOptimize(summary.phases.size());
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BootJourney)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
