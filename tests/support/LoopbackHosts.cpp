#include "LoopbackHosts.h"

#include "engine/net/HttpClient.h"

namespace testsupport {

void pointServiceHostsAt(const LoopbackServer& server) {
    auto* client = engine::net::HttpClient::getInstance();
    engine::net::HttpSettings settings = client->getSettings();
    settings.caFile = server.caFile();
    settings.proxy.clear();
    client->setSettings(settings);
    // The service host settings join here as the service layer defines them, each set to
    // server.httpUrl() or server.httpsUrl() as its scheme requires.
}

}  // namespace testsupport
