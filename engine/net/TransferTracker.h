#pragma once
// Counts the transfers (HTTP requests and downloads) that are under way on the network thread.
// A transfer ends once its completion has been handed to the engine-thread queue, so a caller
// that waited for idle finds every completion queued for the next frame.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace engine::net {

class TransferTracker {
public:
    static TransferTracker& shared();

    void begin();
    void end();
    size_t inFlight() const;
    // Blocks the calling thread until no transfer is under way or the real-time limit passes;
    // true when idle. Advances no clock of the engine.
    bool waitUntilIdle(std::chrono::milliseconds limit) { return waitUntilAtMost(0, limit); }
    // The same until at most `count` transfers are under way (the others held elsewhere).
    bool waitUntilAtMost(size_t count, std::chrono::milliseconds limit);

private:
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    size_t inFlight_ = 0;
};

}  // namespace engine::net
