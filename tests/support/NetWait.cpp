#include "NetWait.h"

#include "engine/net/TransferTracker.h"

namespace testsupport {

bool waitForNetwork(std::chrono::milliseconds limit) {
    return engine::net::TransferTracker::shared().waitUntilIdle(limit);
}

bool waitForNetworkDownTo(size_t held, std::chrono::milliseconds limit) {
    return engine::net::TransferTracker::shared().waitUntilAtMost(held, limit);
}

}  // namespace testsupport
