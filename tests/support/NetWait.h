#pragma once
// Waits for the network without touching the virtual clock: blocks, for at most the real-time
// limit, until every HTTP request and download in flight has finished. Their completions then
// wait in the engine-thread queue and run in the next frame the test steps.
#include <chrono>

namespace testsupport {

bool waitForNetwork(std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace testsupport
