/*
 * Answers time queries either from the system or from stored virtual values, chosen by one flag
 * that covers the wall, processor and monotonic clocks together. That state and the frame time sit
 * in a single struct behind one mutex. The setters switch to virtual values first, advance() then
 * moves them along with frame time, and useSystem() or reset() sends the readers back to the
 * system.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    double frameTime = 0.0;
    bool isVirtual = false;
    // Virtual values in microseconds, kept fractional so that frame steps of 1/60 s add up
    // without drift.
    double wallMicros = 0;
    double processorMicros = 0;
    double monotonicMicros = 0;
};

// Built on first use, so static initialisers elsewhere can already call the clock.
ClockState& state() {
    static ClockState instance;
    return instance;
}


int64_t systemWallMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The caller must hold the mutex, which is not recursive. Values are seeded only when leaving
// system mode, so a later setter keeps the other clocks: setProcessorMicros(5) from system mode
// first gives the current wall time and monotonic 0.
void switchToVirtualLocked(ClockState& s) {
    if (s.isVirtual) return;
    s.isVirtual = true;
    s.wallMicros = static_cast<double>(systemWallMicros());
    s.processorMicros = 0;
    s.monotonicMicros = 0;
}

}  // namespace

double Clock::frameTime() {
    std::lock_guard lock(state().mutex);
    return state().frameTime;
}

int64_t Clock::wallSeconds() {
    // No lock is taken here, because millisecondsSinceEpoch() takes it and a second one would
    // deadlock.
    int64_t micros = millisecondsSinceEpoch() * 1000;
    // Rounds down before 1970 too, where plain division would round towards zero: -1 ms is -1000
    // micros, and (1000 + 999999) / 1000000 = 1 gives -1.
    return micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
}

int64_t Clock::millisecondsSinceEpoch() {
    {
        std::lock_guard lock(state().mutex);
        if (state().isVirtual) return static_cast<int64_t>(std::floor(state().wallMicros / 1000.0));
    }
    return systemWallMicros() / 1000;
}

int64_t Clock::processorMicros() {
    {
        std::lock_guard lock(state().mutex);
        if (state().isVirtual) return static_cast<int64_t>(std::floor(state().processorMicros));
    }
    return static_cast<int64_t>(std::clock()) * 1000000 / CLOCKS_PER_SEC;
}

double Clock::monotonicSeconds() {
    {
        std::lock_guard lock(state().mutex);
        if (state().isVirtual) return state().monotonicMicros / 1e6;
    }
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::useVirtual(int64_t epochMilliseconds) {
    std::lock_guard lock(state().mutex);
    auto& s = state();
    // Unlike the setters, this restarts all three values even when the clocks are already virtual.
    s.isVirtual = true;
    s.wallMicros = static_cast<double>(epochMilliseconds) * 1000.0;
    s.processorMicros = 0;
    s.monotonicMicros = 0;
}

void Clock::useSystem() {
    std::lock_guard lock(state().mutex);
    state().isVirtual = false;
}

bool Clock::isVirtual() {
    std::lock_guard lock(state().mutex);
    return state().isVirtual;
}

void Clock::setMillisecondsSinceEpoch(int64_t milliseconds) {
    std::lock_guard lock(state().mutex);
    switchToVirtualLocked(state());
    state().wallMicros = static_cast<double>(milliseconds) * 1000.0;
}

void Clock::setProcessorMicros(int64_t micros) {
    std::lock_guard lock(state().mutex);
    switchToVirtualLocked(state());
    state().processorMicros = static_cast<double>(micros);
}

void Clock::setMonotonicSeconds(double seconds) {
    std::lock_guard lock(state().mutex);
    switchToVirtualLocked(state());
    state().monotonicMicros = seconds * 1e6;
}

void Clock::advance(double seconds) {
    // The negated test turns away NaN along with zero and negative steps.
    if (!(seconds > 0.0)) return;
    std::lock_guard lock(state().mutex);
    auto& s = state();
    s.frameTime += seconds;
    if (!s.isVirtual) return;
    double step = seconds * 1e6;
    s.wallMicros += step;
    s.processorMicros += step;
    s.monotonicMicros += step;
}

void Clock::reset() {
    std::lock_guard lock(state().mutex);
    state().frameTime = 0.0;
    // The old virtual values stay in the struct, but the next switch overwrites them.
    state().isVirtual = false;
}

}  // namespace engine
