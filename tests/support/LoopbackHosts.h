#pragma once
// The one place that points the program's outside hosts at a loopback server: the HTTP client
// trusts the server's test authority, and each service host setting is aimed at its listener.
// The keys are set through the given ScopedSettings, so they go when it does.
#include "LoopbackServer.h"
#include "ScopedSettings.h"

namespace testsupport {

void pointServiceHostsAt(const LoopbackServer& server, ScopedSettings& settings);

}  // namespace testsupport
