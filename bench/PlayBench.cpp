// Whole levels of the sample set played headless by the hint bot through the director's frames,
// from the level scene's entry to the end dialog, and the frames of a level apart: a settled
// board waiting for input (idle) and a board whose pieces move (busy), with their heap
// allocations. Each session starts from a fresh session's state (empty pools, the director at
// frame 0); each benchmark plays an untimed session of its own first (WarmUp.h), so that what the
// process keeps across sessions is the same whatever ran before it in the program.
// The player data goes to a scratch folder in memory (ScratchFolder.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "ScratchFolder.h"
#include "WarmUp.h"
#include "PlaySession.h"
#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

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

marlowen::PlaySummary playUntimed(int level, const fs::path& data, const marlowen::PlayObserver& observer = {}) {
    fs::remove_all(data);
    return marlowen::PlaySession(optionsFor(level, data)).run(observer);
}

// Game seconds per wall second: how many times faster than real time the level plays.
void BM_PlayLevelWithTheHintBot(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    marlowen::PlaySession::resetProcessState();  // each session resets it again when it ends
    const int level = static_cast<int>(state.range(0));
    if (level < 1) state.SkipWithError("no sample levels found next to the assets folder");
    const fs::path data = bench::scratchFolder("play");
    if (level >= 1) bench::warmUpOnce("play level " + std::to_string(level), [&] { playUntimed(level, data); });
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
    const fs::path data = bench::scratchFolder("set");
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
class FrameMeter {
public:
    static constexpr int kIdleFrames = 600;

    struct Totals {
        double seconds = 0;
        uint64_t allocations = 0;
        uint64_t frames = 0;
        uint64_t allocatingFrames = 0;
        uint64_t mostAllocations = 0;
        // Frames by their allocations, the last place for kCounted or more; no allocation of its own.
        static constexpr size_t kCounted = 64;
        std::array<uint64_t, kCounted + 1> framesMaking{};
        void add(double s, uint64_t a) {
            seconds += s;
            allocations += a;
            ++frames;
            if (a > 0) ++allocatingFrames;
            if (a > mostAllocations) mostAllocations = a;
            ++framesMaking[std::min<uint64_t>(a, kCounted)];
        }
        // The fewest allocations that at least the given share of the frames stay within.
        double allocationsOfShare(double share) const {
            uint64_t seen = 0;
            for (size_t made = 0; made < framesMaking.size(); ++made) {
                seen += framesMaking[made];
                if (static_cast<double>(seen) >= share * static_cast<double>(frames)) return static_cast<double>(made);
            }
            return 0;
        }
    };

    // Holds the bot back on the first settled board and measures every frame from then on.
    marlowen::PlayObserver session() {
        held_ = 0;
        moved_ = false;
        last_ = {};
        lastAllocations_ = 0;
        ++sessions_;
        marlowen::PlayObserver observer;
        observer.onSwap = [this](int, const marlowen::BoardSwap&) { moved_ = true; };
        observer.holdBot = [this](bool takesInput) { return measureFrame(takesInput); };
        return observer;
    }

    void report(benchmark::State& state) const {
        auto perFrame = [](double value, uint64_t frames) { return frames == 0 ? 0.0 : value / static_cast<double>(frames); };
        state.counters["idle_us"] = perFrame(idle_.seconds * 1e6, idle_.frames);
        state.counters["idle_allocs"] = perFrame(static_cast<double>(idle_.allocations), idle_.frames);
        state.counters["idle_allocs_max"] = static_cast<double>(idle_.mostAllocations);
        // The few idle frames that allocate at all: those where the hint's light starts.
        state.counters["idle_alloc_frames"] = perFrame(static_cast<double>(idle_.allocatingFrames), sessions_);
        state.counters["busy_us"] = perFrame(busy_.seconds * 1e6, busy_.frames);
        state.counters["busy_allocs"] = perFrame(static_cast<double>(busy_.allocations), busy_.frames);
        state.counters["busy_allocs_max"] = static_cast<double>(busy_.mostAllocations);
        state.counters["busy_allocs_median"] = busy_.allocationsOfShare(0.5);
        state.counters["busy_allocs_p90"] = busy_.allocationsOfShare(0.9);
    }

private:
    bool measureFrame(bool takesInput) {
        const Clock::time_point now = Clock::now();
        const uint64_t allocations = bench::allocationCount();
        const double seconds = std::chrono::duration<double>(now - last_).count();
        const uint64_t made = allocations - lastAllocations_;
        const bool measured = last_ != Clock::time_point{};
        bool hold = false;
        if (takesInput && !moved_ && held_ < kIdleFrames) {
            // The first held frame still follows the fall that settled the board.
            if (measured && held_ > 0) idle_.add(seconds, made);
            ++held_;
            hold = true;
        } else if (!takesInput && moved_ && measured) {
            busy_.add(seconds, made);
        }
        last_ = Clock::now();
        lastAllocations_ = bench::allocationCount();
        return hold;
    }

    Totals idle_, busy_;
    uint64_t sessions_ = 0;
    int held_ = 0;
    bool moved_ = false;
    Clock::time_point last_{};
    uint64_t lastAllocations_ = 0;
};

void BM_FramesOfALevel(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    marlowen::PlaySession::resetProcessState();  // each session resets it again when it ends
    const fs::path data = bench::scratchFolder("frames");
    // Held back as the timed sessions are, so that the hint's light has played in this process too.
    bench::warmUpOnce("frames of level 1", [&] {
        FrameMeter unreported;
        playUntimed(1, data, unreported.session());
    });
    FrameMeter meter;
    for (auto _ : state) {
        const marlowen::PlaySummary summary = play(state, 1, data, meter.session());
        if (!summary.fault.empty()) state.SkipWithError(summary.fault.c_str());
    }
    fs::remove_all(data);
    meter.report(state);
}
BENCHMARK(BM_FramesOfALevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
