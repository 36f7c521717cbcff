#pragma once
// Work finished on another thread (HTTP, downloads, asynchronous image loads) is handed to the
// engine thread through this queue. The director drains it once per frame, after the scheduler;
// a task posted during a drain runs in the next frame, so a completion never runs inside the
// call that started the work.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class EngineThreadQueue {
public:
    static EngineThreadQueue& shared();

    // Safe from any thread.
    void post(std::function<void()> task);
    // Runs the tasks queued before the call, in order. Engine thread only.
    void drain();
    size_t pending() const;
    // Drops every queued task without running it (test teardown).
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    // Set under the lock whenever tasks_ holds something: a frame with nothing queued (nearly
    // every frame) reads this flag and takes no lock.
    std::atomic<bool> hasTasks_{false};
    // The storage of the last drained batch, kept for the next one (engine thread only).
    std::vector<std::function<void()>> batch_;
    bool draining_ = false;
};

}  // namespace engine
