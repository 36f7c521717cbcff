#include "NetWait.h"

#include "engine/net/TransferTracker.h"

namespace testsupport {

bool waitForNetwork(std::chrono::milliseconds limit) {
    return engine::net::TransferTracker::shared().waitUntilIdle(limit);
}

}  // namespace testsupport
