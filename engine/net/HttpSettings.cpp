#include "engine/net/HttpSettings.h"

#include "engine/assets/DeploymentSettings.h"

namespace engine::net {
namespace {

constexpr const char* kSection = "http";
constexpr int64_t kMaxTimeoutMs = 3600 * 1000;

std::chrono::milliseconds readTimeout(const char* key, std::chrono::milliseconds defaultValue, int64_t min) {
    return std::chrono::milliseconds(
        DeploymentSettings::getInstance().getInteger(kSection, key, defaultValue.count(), min, kMaxTimeoutMs));
}

}  // namespace

HttpSettings HttpSettings::fromDeploymentSettings() {
    const DeploymentSettings& settings = DeploymentSettings::getInstance();
    HttpSettings http;
    http.connectTimeout = readTimeout("connectTimeout", http.connectTimeout, 1);
    http.requestTimeout = readTimeout("totalTimeout", http.requestTimeout, 1);
    http.downloadStallTimeout = readTimeout("stallTimeout", http.downloadStallTimeout, 1000);
    http.caFile = settings.getText(kSection, "caFile", http.caFile);
    http.proxy = settings.getText(kSection, "proxy", http.proxy);
    return http;
}

}  // namespace engine::net
