#include "LoopbackHosts.h"

#include <string>

#include "engine/net/HttpClient.h"

namespace testsupport {

void pointServiceHostsAt(const LoopbackServer& server, ScopedSettings& settings) {
    settings.set("http", "caFile", server.caFile()).set("http", "proxy", "");
    // The maker's seven service groups.
    for (const char* group : {"newPush", "adtrack", "other", "adsaccount", "appfloor", "remain", "statistics"}) {
        settings.set("services", std::string(group) + "Host", server.httpUrl());
    }
    // The outside HTTPS services, by host and port.
    const std::string httpsHost = server.httpsUrl().substr(std::string("https://").size());
    for (const char* key : {"conversionApiHost", "timeServiceHost", "trackingHost", "unityEventsHost"}) {
        settings.set("attribution", key, httpsHost);
    }

    // The ad revenue's services: the eCPM service and the ad-worth log over plain HTTP (the log by
    // host and port), the geo-IP services over HTTPS.
    const std::string httpHost = server.httpUrl().substr(std::string("http://").size());
    settings.set("adRevenue", "ecpmHost", httpHost);
    for (const char* key : {"geoIpHost1", "geoIpHost2", "geoIpHost3"}) settings.set("adRevenue", key, httpsHost);
    const size_t colon = httpHost.rfind(':');
    settings.set("adRevenue", "adWorthLogHost", httpHost.substr(0, colon));
    settings.set("adRevenue", "adWorthLogPort", httpHost.substr(colon + 1));

    // The program hands the http section to the client at start-up; do the same here.
    engine::net::HttpClient::getInstance()->setSettings(engine::net::HttpSettings::fromDeploymentSettings());
}

}  // namespace testsupport
