#pragma once
// A web server on 127.0.0.1 for tests: one HTTP and one HTTPS listener on ephemeral ports, a
// route table the test fills, and a record of every request in arrival order. It never
// compresses an answer. It stops when the object goes, and in any case after its real-time
// lifetime, so a test that hangs does not keep it alive. The underlying library answers 413 to a
// form-encoded body above 8 KiB; larger bodies need another Content-Type.
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "TestCertificates.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testsupport {

struct RecordedRequest {
    bool https = false;
    std::string method;
    std::string target;  // path and query exactly as the request line carried them
    std::string path;    // target before the first "?"
    std::string query;   // target after the first "?", still encoded
    std::vector<std::pair<std::string, std::string>> headers;  // by name, case-insensitively
    std::string body;

    bool hasHeader(std::string_view name) const;
    std::string header(std::string_view name) const;  // "" when absent
};

// What a path answers. Build with the factories, refine with the with* calls.
struct LoopbackRoute {
    enum class Kind {
        Answer,       // status, headers and body with Content-Length
        Chunked,      // the body in chunks, without Content-Length
        CutShort,     // Content-Length of the whole body, then only sentBytes and a closed connection
        Drop,         // the connection closes before any answer
        NeverAnswer,  // holds the request until the server stops
    };
    Kind kind = Kind::Answer;
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    size_t sentBytes = 0;
    std::chrono::milliseconds delay{0};  // real time before answering
    std::string gate;                    // when set, the answer waits for releaseGate(gate)

    static LoopbackRoute answer(int status, std::string body);
    static LoopbackRoute chunked(std::string body);
    static LoopbackRoute cutShort(std::string body, size_t sentBytes);
    static LoopbackRoute drop();
    static LoopbackRoute neverAnswer();

    LoopbackRoute withHeader(std::string name, std::string value) &&;
    LoopbackRoute withDelay(std::chrono::milliseconds delay) &&;
    LoopbackRoute heldBy(std::string gate) &&;
};

class LoopbackServer {
public:
    explicit LoopbackServer(std::chrono::milliseconds lifetime = std::chrono::seconds(60));
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Any method; the path is matched exactly, without the query. Unrouted paths answer 404.
    void route(const std::string& path, LoopbackRoute route);

    int httpPort() const { return httpPort_; }
    int httpsPort() const { return httpsPort_; }
    // "http://127.0.0.1:<port>" followed by the target ("/path?query").
    std::string httpUrl(std::string_view target = "") const;
    std::string httpsUrl(std::string_view target = "") const;
    // The PEM file of the authority that signed the HTTPS listener's certificate.
    const std::string& caFile() const { return certificates_.caFile(); }

    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;
    // Blocks for at most the limit until this many requests have arrived.
    bool waitForRequests(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    // Lets through the requests held at the gate now; later ones wait for the next release.
    void releaseGate(const std::string& gate);
    // Lets through every request at the gate from now on.
    void openGate(const std::string& gate);

    void stop();
    bool isStopped() const;
    bool waitUntilStopped(std::chrono::milliseconds limit) const;

private:
    struct Gate {
        uint64_t arrivals = 0;
        uint64_t releasedUpTo = 0;
        bool open = false;
    };

    void handle(const httplib::Request& request, httplib::Response& response, bool https);
    RecordedRequest record(const httplib::Request& request, bool https);
    bool waitAtGate(const std::string& gate, uint64_t ticket);
    bool waitFor(std::chrono::milliseconds delay);
    void answer(const LoopbackRoute& route, const httplib::Request& request, httplib::Response& response);
    void startListener(httplib::Server& server, int& port, std::thread& thread);
    void watchLifetime(std::chrono::milliseconds lifetime);

    TestCertificates certificates_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<httplib::Server> https_;
    std::thread httpThread_;
    std::thread httpsThread_;
    std::thread watchdog_;
    int httpPort_ = -1;
    int httpsPort_ = -1;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, LoopbackRoute> routes_;
    std::map<std::string, Gate> gates_;
    std::vector<RecordedRequest> requests_;
    bool stopping_ = false;
    bool stopped_ = false;
    std::mutex stopMutex_;
};

}  // namespace testsupport
