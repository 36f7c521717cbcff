#pragma once
// Waits for the network without touching the virtual clock: blocks, for at most the real-time
// limit, until every HTTP request and download in flight has finished. Their completions then
// wait in the engine-thread queue and run in the next frame the test steps.
#include <chrono>
#include <cstddef>

namespace testsupport {

bool waitForNetwork(std::chrono::milliseconds limit = std::chrono::seconds(10));
// The same until at most `held` transfers are still under way (held at a server's gates).
bool waitForNetworkDownTo(size_t held, std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace testsupport
