#include "LoopbackHosts.h"

#include "engine/net/HttpClient.h"

namespace testsupport {

void pointServiceHostsAt(const LoopbackServer& server, ScopedSettings& settings) {
    settings.set("http", "caFile", server.caFile()).set("http", "proxy", "");
    // Service host keys join here as the service layer defines them, each set to server.httpUrl()
    // or server.httpsUrl() as its scheme requires.

    // The program hands the http section to the client at start-up; do the same here.
    engine::net::HttpClient::getInstance()->setSettings(engine::net::HttpSettings::fromDeploymentSettings());
}

}  // namespace testsupport
