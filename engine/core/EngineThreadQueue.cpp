#include "engine/core/EngineThreadQueue.h"

namespace engine {

EngineThreadQueue& EngineThreadQueue::shared() {
    static EngineThreadQueue instance;
    return instance;
}

void EngineThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    hasTasks_.store(true, std::memory_order_release);
}

void EngineThreadQueue::drain() {
    // A task posted after this read runs in the next drain, as one posted after the swap would.
    if (!hasTasks_.load(std::memory_order_acquire)) return;
    // A task that drains the queue itself runs the tasks queued meanwhile from a batch of its own.
    std::vector<std::function<void()>> batch = draining_ ? std::vector<std::function<void()>>() : std::move(batch_);
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
        hasTasks_.store(false, std::memory_order_relaxed);
    }
    if (draining_) {
        for (auto& task : batch) task();
        return;
    }
    struct Draining {
        EngineThreadQueue& queue;
        std::vector<std::function<void()>>& batch;
        ~Draining() {
            queue.draining_ = false;
            batch.clear();
            queue.batch_ = std::move(batch);
        }
    } draining{*this, batch};
    draining_ = true;
    for (auto& task : batch) task();
}

size_t EngineThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void EngineThreadQueue::clear() {
    std::lock_guard lock(mutex_);
    tasks_.clear();
    hasTasks_.store(false, std::memory_order_relaxed);
}

}  // namespace engine
