#pragma once
// Connection settings shared by the HTTP client and the file downloader. The program fills them
// from the "http" section of the deployment settings at start-up; tests set short time-outs.
#include <chrono>
#include <string>

namespace engine::net {

struct HttpSettings {
    // Time allowed to open the connection (TCP and TLS).
    std::chrono::milliseconds connectTimeout{10000};
    // Time allowed for a whole request, from connecting to the last byte of the answer.
    std::chrono::milliseconds requestTimeout{30000};
    // A download is abandoned when no byte arrives for this long (whole seconds; at least 1 s).
    // Downloads have no total limit: a large file on a slow line still arrives.
    std::chrono::milliseconds downloadStallTimeout{30000};
    // PEM file of the certificate authorities to trust; empty means the system store. Certificates
    // are always verified.
    std::string caFile;
    // Proxy URL; empty means a direct connection, whatever the environment says.
    std::string proxy;

    // The "http" section of the deployment settings: connectTimeout, totalTimeout and stallTimeout
    // in milliseconds, caFile and proxy; a key that is not set keeps the value above.
    static HttpSettings fromDeploymentSettings();
};

}  // namespace engine::net
