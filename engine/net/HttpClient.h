#pragma once
// The engine's HTTP client. Requests run side by side on the network thread; every answer is
// handed to the engine-thread queue and reaches its callback in a later frame, never inside
// send(). The client adds no Accept-Encoding and decodes nothing, and logs no URL or body
// (tokens travel in some queries).
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpSettings.h"

namespace engine::net {

class HttpClient {
public:
    static HttpClient* getInstance();

    // Engine thread. A URL that UrlCheck refuses is not sent: its callback gets a null response.
    void send(std::shared_ptr<HttpRequest> request);

    // Apply to requests sent afterwards.
    void setSettings(const HttpSettings& settings) { settings_ = settings; }
    const HttpSettings& getSettings() const { return settings_; }

private:
    HttpClient() = default;
    HttpSettings settings_;
};

}  // namespace engine::net
