#include "engine/net/TransferTracker.h"

namespace engine::net {

TransferTracker& TransferTracker::shared() {
    static TransferTracker instance;
    return instance;
}

void TransferTracker::begin() {
    std::lock_guard lock(mutex_);
    ++inFlight_;
}

void TransferTracker::end() {
    std::lock_guard lock(mutex_);
    if (inFlight_ == 0) return;
    --inFlight_;
    idle_.notify_all();
}

size_t TransferTracker::inFlight() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

bool TransferTracker::waitUntilAtMost(size_t count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this, count] { return inFlight_ <= count; });
}

}  // namespace engine::net
