#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <strings.h>

namespace testsupport {
namespace {

// A request held by a gate or a delay occupies its worker for the whole wait, so this bounds how
// many requests each listener can hold at once before further ones queue.
constexpr size_t kWorkerThreads = 16;

// Header names compare without regard to case. The sizes are checked first because a string_view
// need not end in a null, so the comparison has to be given its length.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    // No port is negative, so a socket of another address family cannot match in findConnection.
    return -1;
}

// The plain listener does not hand its socket to handlers, so the connection is found among the
// process's descriptors by its two ports.
int findConnection(int localPort, int remotePort) {
    DIR* directory = ::opendir("/proc/self/fd");
    if (directory == nullptr) return -1;
    int found = -1;
    while (dirent* entry = ::readdir(directory)) {
        int descriptor = std::atoi(entry->d_name);
        // The entries "." and ".." turn into 0 through atoi, so this test skips them together with
        // the standard streams; the descriptor of the directory being read is skipped as well.
        if (descriptor <= 2 || descriptor == ::dirfd(directory)) continue;
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        // The order of the ports tells the two ends apart when the client lives in this same
        // process. With the listener on 40000 and a client on 51000, the server's end is local
        // 40000, peer 51000, and the client's end is the reverse. Files fail getsockname and
        // listening sockets fail getpeername, so neither gets this far.
        if (portOf(local) == localPort && portOf(peer) == remotePort) {
            found = descriptor;
            break;
        }
    }
    ::closedir(directory);
    return found;
}

void shutdownConnection(const httplib::Request& request) {
    int descriptor = request.ssl != nullptr ? SSL_get_fd(request.ssl)
                                            : findConnection(request.local_port, request.remote_port);
    // The connection is shut down but not closed, because the descriptor still belongs to the
    // library; closing it here could let its number be reused while the library still holds it.
    if (descriptor >= 0) ::shutdown(descriptor, SHUT_RDWR);
}

std::string contentTypeOf(const LoopbackRoute& route) {
    for (const auto& [name, value] : route.headers) {
        if (sameName(name, "Content-Type")) return value;
    }
    return "text/plain";
}

}  // namespace

bool RecordedRequest::hasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& header) { return sameName(header.first, name); });
}

std::string RecordedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (sameName(key, name)) return value;
    }
    return {};
}

LoopbackRoute LoopbackRoute::answer(int status, std::string body) {
    LoopbackRoute route;
    route.status = status;
    route.body = std::move(body);
    return route;
}

LoopbackRoute LoopbackRoute::chunked(std::string body) {
    LoopbackRoute route = answer(200, std::move(body));
    route.kind = Kind::Chunked;
    return route;
}

LoopbackRoute LoopbackRoute::cutShort(std::string body, size_t sentBytes) {
    LoopbackRoute route = answer(200, std::move(body));
    route.kind = Kind::CutShort;
    // The limit keeps the later write inside the body: asking for 50 bytes of a 10-byte body sends
    // 10.
    route.sentBytes = std::min(sentBytes, route.body.size());
    return route;
}

LoopbackRoute LoopbackRoute::drop() {
    LoopbackRoute route;
    route.kind = Kind::Drop;
    return route;
}

LoopbackRoute LoopbackRoute::neverAnswer() {
    LoopbackRoute route;
    route.kind = Kind::NeverAnswer;
    return route;
}

// The && lets the with- and heldBy calls chain on a temporary, as in answer(200,
// "x").withDelay(...), and moves the route along instead of copying it.
LoopbackRoute LoopbackRoute::withHeader(std::string name, std::string value) && {
    headers.emplace_back(std::move(name), std::move(value));
    return std::move(*this);
}

LoopbackRoute LoopbackRoute::withDelay(std::chrono::milliseconds value) && {
    delay = value;
    return std::move(*this);
}

LoopbackRoute LoopbackRoute::heldBy(std::string name) && {
    gate = std::move(name);
    return std::move(*this);
}

LoopbackServer::LoopbackServer(std::chrono::milliseconds lifetime) {
    // Writing to a connection the client closed must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    http_ = std::make_unique<httplib::Server>();
    https_ = std::make_unique<httplib::SSLServer>(certificates_.serverCertificate(), certificates_.serverKey());
    if (!https_->is_valid()) throw std::runtime_error("loopback server: TLS set-up failed");
    auto install = [this](httplib::Server& server, bool https) {
        auto handler = [this, https](const httplib::Request& request, httplib::Response& response) {
            handle(request, response, https);
        };
        // One handler takes every path, and the route is looked up when a request arrives, so
        // routes can be added or changed while the listeners run.
        server.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
        server.Patch(".*", handler).Options(".*", handler);
    };
    install(*http_, false);
    install(*https_, true);
    startListener(*http_, httpPort_, httpThread_);
    startListener(*https_, httpsPort_, httpsThread_);
    watchdog_ = std::thread([this, lifetime] { watchLifetime(lifetime); });
}

// The watchdog is joined last because it may be inside stop() itself; by then the stopping flag
// has woken it if it was still waiting.
LoopbackServer::~LoopbackServer() {
    stop();
    if (watchdog_.joinable()) watchdog_.join();
}

void LoopbackServer::startListener(httplib::Server& server, int& port, std::thread& thread) {
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // One request per connection: a kept-alive connection would hold stop() for its time-out.
    server.set_keep_alive_max_count(1);
    // The system picks a free port. Binding here, before the thread starts, means the port is
    // known and usable in URLs as soon as the constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("loopback server: cannot bind 127.0.0.1");
    thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() only reaches a server that runs; connections queue on the bound socket meanwhile.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void LoopbackServer::watchLifetime(std::chrono::milliseconds lifetime) {
    {
        std::unique_lock lock(mutex_);
        // A true result means someone else is already stopping the server. Otherwise the lifetime
        // has run out, and the inner block releases the mutex first because stop() locks it.
        if (changed_.wait_for(lock, lifetime, [this] { return stopping_; })) return;
    }
    stop();
}

void LoopbackServer::route(const std::string& path, LoopbackRoute route) {
    std::lock_guard lock(mutex_);
    // A second route for the same path replaces the first; a request that has already looked up
    // its route keeps its own copy.
    routes_[path] = std::move(route);
}

std::string LoopbackServer::httpUrl(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(httpPort_) + std::string(target);
}

std::string LoopbackServer::httpsUrl(std::string_view target) const {
    return "https://127.0.0.1:" + std::to_string(httpsPort_) + std::string(target);
}

std::vector<RecordedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

// The count covers all requests since construction, so a test waiting for one more must pass the
// earlier total plus one.
bool LoopbackServer::waitForRequests(size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

void LoopbackServer::releaseGate(const std::string& gate) {
    {
        std::lock_guard lock(mutex_);
        Gate& state = gates_[gate];
        // Lets through only the requests that have arrived so far. After three arrivals, tickets
        // 0, 1 and 2 pass, while the next request draws ticket 3 and waits for another release.
        // Releasing a gate nobody has reached therefore lets nobody through later.
        state.releasedUpTo = state.arrivals;
    }
    changed_.notify_all();
}

void LoopbackServer::openGate(const std::string& gate) {
    {
        std::lock_guard lock(mutex_);
        // Unlike a release, this also lets later arrivals pass without waiting.
        gates_[gate].open = true;
    }
    changed_.notify_all();
}

void LoopbackServer::stop() {
    // The test and the watchdog may both call this. The second caller waits here until the first
    // has finished and then returns at the stopped check, so the threads are joined once.
    std::lock_guard stopLock(stopMutex_);
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        // Set and announced before the listeners are stopped: a handler still waiting at a gate
        // would otherwise keep its worker busy and the joins below would hang. The mutex is
        // released before the joins because the woken handlers need it.
        stopping_ = true;
    }
    changed_.notify_all();
    http_->stop();
    https_->stop();
    if (httpThread_.joinable()) httpThread_.join();
    if (httpsThread_.joinable()) httpsThread_.join();
    {
        std::lock_guard lock(mutex_);
        // Set only after both listener threads have ended, so a caller that sees the server
        // stopped can expect no further requests to be recorded.
        stopped_ = true;
    }
    changed_.notify_all();
}

bool LoopbackServer::isStopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

bool LoopbackServer::waitUntilStopped(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return stopped_; });
}

RecordedRequest LoopbackServer::record(const httplib::Request& request, bool https) {
    RecordedRequest recorded;
    recorded.https = https;
    recorded.method = request.method;
    recorded.target = request.target;
    size_t question = recorded.target.find('?');
    // For "/a?x=1" the path is "/a" and the query "x=1". Without a question mark the position is
    // npos, so substr takes the whole target and the query stays empty.
    recorded.path = recorded.target.substr(0, question);
    if (question != std::string::npos) recorded.query = recorded.target.substr(question + 1);
    for (const auto& [name, value] : request.headers) recorded.headers.emplace_back(name, value);
    recorded.body = request.body;
    return recorded;
}

void LoopbackServer::handle(const httplib::Request& request, httplib::Response& response, bool https) {
    LoopbackRoute route = LoopbackRoute::answer(404, "");
    uint64_t ticket = 0;
    {
        // Recorded and queued at the gate in one step, so a test that saw the request arrive
        // releases it with its next releaseGate.
        std::lock_guard lock(mutex_);
        requests_.push_back(record(request, https));
        auto found = routes_.find(request.path);
        // The route is copied, so the waiting and answering below run without the mutex.
        if (found != routes_.end()) route = found->second;
        if (!route.gate.empty()) ticket = gates_[route.gate].arrivals++;
    }
    changed_.notify_all();
    // The request object is the server's own, handed over as const. Without Accept-Encoding the
    // library never compresses the answer, whatever the client asked for.
    const_cast<httplib::Request&>(request).headers.erase("Accept-Encoding");

    bool released = route.gate.empty() || waitAtGate(route.gate, ticket);
    // The delay starts only after the gate has let the request through, so the two waits add up.
    if (released && route.delay.count() > 0) released = waitFor(route.delay);
    if (!released || route.kind == LoopbackRoute::Kind::NeverAnswer) {
        // The wait ends as soon as the server stops, and at once if it is already stopping, so the
        // long time is only an upper bound. The connection is then cut, so the client sees it end
        // without an answer.
        waitFor(std::chrono::hours(24));
        shutdownConnection(request);
        return;
    }
    answer(route, request, response);
}

bool LoopbackServer::waitAtGate(const std::string& gate, uint64_t ticket) {
    std::unique_lock lock(mutex_);
    Gate& state = gates_[gate];
    changed_.wait(lock, [&] { return stopping_ || state.open || ticket < state.releasedUpTo; });
    // Stopping wins over an open gate: a request woken by stop() is cut off, not answered.
    return !stopping_;
}

bool LoopbackServer::waitFor(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // True means the full delay has passed, false that the server began to stop first.
    return !changed_.wait_for(lock, delay, [this] { return stopping_; });
}

void LoopbackServer::answer(const LoopbackRoute& route, const httplib::Request& request,
                            httplib::Response& response) {
    response.status = route.status;
    for (const auto& [name, value] : route.headers) {
        // The content type is passed with the body below, so copying it here too would send that
        // header twice.
        if (!sameName(name, "Content-Type")) response.set_header(name, value);
    }
    std::string contentType = contentTypeOf(route);
    switch (route.kind) {
        case LoopbackRoute::Kind::Answer:
            response.set_content(route.body, contentType);
            break;
        case LoopbackRoute::Kind::Chunked:
            response.set_chunked_content_provider(contentType, [body = route.body](size_t offset, httplib::DataSink& sink) {
                // Sends about a third of the body per call: 10 bytes go out as 3, 3, 3 and 1. The
                // minimum of 1 matters for bodies under three bytes, where the division gives 0
                // and the offset would never advance.
                size_t piece = std::max<size_t>(1, body.size() / 3);
                if (offset < body.size()) {
                    sink.write(body.data() + offset, std::min(piece, body.size() - offset));
                } else {
                    sink.done();
                }
                return true;
            });
            break;
        case LoopbackRoute::Kind::CutShort:
            // The full body size is announced as the length, but only the first sent bytes follow,
            // so the client is left waiting for the rest when the connection closes.
            response.set_content_provider(
                route.body.size(), contentType,
                [body = route.body, sent = route.sentBytes](size_t, size_t, httplib::DataSink& sink) {
                    if (sent > 0) sink.write(body.data(), sent);
                    return false;  // the library closes the connection with the body unfinished
                });
            break;
        case LoopbackRoute::Kind::Drop:
        case LoopbackRoute::Kind::NeverAnswer:
            shutdownConnection(request);
            break;
    }
}

}  // namespace testsupport
