#pragma once
// The one place that points the program's outside hosts at a loopback server: the HTTP client
// trusts the server's test authority, and each service host setting is aimed at its listener.
#include "LoopbackServer.h"

namespace testsupport {

void pointServiceHostsAt(const LoopbackServer& server);

}  // namespace testsupport
