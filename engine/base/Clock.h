#pragma once
// Every time source of the engine and the game, injectable for tests.
//
// Frame time is the virtual clock: the sum of the frame steps the director has run. The other
// clocks read the system by default. useVirtual() (or any setter) switches them to virtual values
// that advance only with the director's frames (Clock::advance) and the setters, so a test can run
// minutes of game time, or jump days, without sleeping. Safe to read from any thread.
#include <cstdint>

namespace engine {

class Clock {
public:
    // Seconds of frame time run since start (or the last reset), unscaled.
    static double frameTime();

    // Unix time in whole seconds.
    static int64_t wallSeconds();
    // Unix time in milliseconds (seconds * 1000 + microseconds / 1000).
    static int64_t millisecondsSinceEpoch();
    // Processor time used by the process, in microseconds (what clock() counts).
    static int64_t processorMicros();
    // Seconds on a clock that never jumps; only differences mean anything.
    static double monotonicSeconds();

    // Switches every clock but frame time to virtual values: the wall clock starts at the given
    // Unix milliseconds, processor time and the monotonic clock at 0.
    static void useVirtual(int64_t epochMilliseconds);
    // Back to the system clocks (frame time stays virtual).
    static void useSystem();
    static bool isVirtual();

    // Set one virtual clock (switching to virtual clocks first if needed).
    static void setMillisecondsSinceEpoch(int64_t milliseconds);
    static void setProcessorMicros(int64_t micros);
    static void setMonotonicSeconds(double seconds);

    // Advances frame time and, when virtual, the other clocks by the same amount. The director
    // calls it once per frame with the unscaled step; tests may call it to let time pass.
    static void advance(double seconds);

    // Frame time back to 0 and the system clocks back in use.
    static void reset();
};

}  // namespace engine
