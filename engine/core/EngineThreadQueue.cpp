#include "engine/core/EngineThreadQueue.h"

namespace engine {

EngineThreadQueue& EngineThreadQueue::shared() {
    static EngineThreadQueue instance;
    return instance;
}

void EngineThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void EngineThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
}

size_t EngineThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void EngineThreadQueue::clear() {
    std::lock_guard lock(mutex_);
    tasks_.clear();
}

}  // namespace engine
