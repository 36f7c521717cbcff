#pragma once
// What the two service HTTP clients share: one request through the engine's HTTP client with its
// remaining retry count, the reply as they read it, and the one-shot retry timer keyed by the
// code and five random characters.
#include <functional>
#include <string>

namespace kestrow {

// The result of one try.
struct ServiceReply {
    bool hasResponse = false;  // false: the client refused the request (no response object)
    bool ok = false;           // status 200 and the engine's success
    long status = 0;
    std::string body;  // the reply's bytes as they came
    std::string error;
    int retries = 0;  // the retries left after this try
};

// The completion of every service request: the reply body, or "NETWORK_FAIL".
using NetCallback = std::function<void(const std::string& result)>;

class ServiceRequest {
public:
    static constexpr const char* kNetworkFail = "NETWORK_FAIL";

    // Sends a GET of the URL, or a POST of the body to it; the handler runs on the engine thread.
    static void send(bool post, const std::string& url, const std::string& body, int retries,
                     std::function<void(const ServiceReply&)> handler);
    // Runs the retry once, `delay` seconds from now, on the scheduler with the target; the key is
    // the code in decimal, "_" and the five characters.
    static void scheduleRetry(void* target, int code, const std::string& fiveCharacters, float delay,
                              std::function<void()> retry);
    // Calls the completion when there is one.
    static void complete(const NetCallback& callback, const std::string& result);
};

}  // namespace kestrow
