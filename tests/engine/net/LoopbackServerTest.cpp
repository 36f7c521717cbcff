/*
 * Drives LoopbackServer through plain sockets, so that the exact bytes on the wire can be checked
 * without an HTTP client in between. A test sets up routes, builds a request with get or by hand,
 * sends it with rawExchange and looks at the raw answer or at the server's record of requests.
 * Requests the server holds back run in a std::async thread, which leaves the test thread free to
 * release the gate or wait for the stop.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

using testsupport::LoopbackRoute;
using testsupport::LoopbackServer;
using namespace std::chrono_literals;

namespace {

// Returns a connected descriptor that the caller must close, or -1 when the connection fails. The
// receive limit of 5 s makes a later recv fail instead of blocking for good when the server stays
// silent.
int connectTo(int port) {
    int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval limit{5, 0};
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Sends the bytes as they are and reads until the server closes (at most 5 s of silence).
std::string rawExchange(int port, const std::string& request) {
    int descriptor = connectTo(port);
    if (descriptor < 0) return "<no connection>";
    ::send(descriptor, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[4096];
    // A count of 0 means the server closed and -1 means an error or the 5 s limit; both end the
    // loop and keep what has arrived. Appending by count preserves NUL bytes.
    for (ssize_t count; (count = ::recv(descriptor, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, count);
    ::close(descriptor);
    return answer;
}

// Connection: close matters because rawExchange reads until the server closes. Extra headers must
// bring their own line end, since the blank line that ends the head follows directly.
std::string get(const std::string& target, const std::string& extraHeaders = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + extraHeaders + "\r\n";
}

// Yields an empty string both for an empty body and for an answer without a complete head. Chunk
// framing is not removed.
std::string bodyOf(const std::string& answer) {
    size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

TEST(LoopbackServerTest, GatedRouteAnswersOnlyAfterRelease) {
    LoopbackServer server;
    server.route("/held", LoopbackRoute::answer(200, "late").heldBy("g"));
    auto answer = std::async(std::launch::async, [&] { return rawExchange(server.httpPort(), get("/held")); });

    // Without this wait the next check could pass merely because the request had not reached the
    // server yet.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(answer.wait_for(0s), std::future_status::timeout);
    server.releaseGate("g");
    EXPECT_EQ(bodyOf(answer.get()), "late");
}

TEST(LoopbackServerTest, RecordKeepsRawQueriesAndRequestsInArrivalOrder) {
    LoopbackServer server;
    const std::string target = "/gateway.php?act=305&data=[{\"k\":\"a%20b\"}]&x=%zz&&y=+";
    rawExchange(server.httpPort(), get(target, "X-First: 1\r\n"));
    rawExchange(server.httpPort(), get("/second"));
    std::string post = "POST /p HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: 3\r\n\r\n";
    // The explicit length keeps the NUL inside the body; as a C string it would end after "a" and
    // not match the Content-Length of 3.
    post.append("a\0b", 3);
    rawExchange(server.httpPort(), post);

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, target);
    EXPECT_EQ(requests[0].path, "/gateway.php");
    EXPECT_EQ(requests[0].query, "act=305&data=[{\"k\":\"a%20b\"}]&x=%zz&&y=+");
    EXPECT_EQ(requests[0].header("x-first"), "1");
    EXPECT_EQ(requests[1].path, "/second");
    EXPECT_EQ(requests[2].method, "POST");
    EXPECT_EQ(requests[2].body, std::string("a\0b", 3));
}

TEST(LoopbackServerTest, RoutesShapeTheAnswerAndNeverCompress) {
    LoopbackServer server;
    const std::string text(3000, 't');
    server.route("/text", LoopbackRoute::answer(201, text).withHeader("X-Mark", "m"));
    server.route("/chunked", LoopbackRoute::chunked("abcdefghij"));
    // Ten bytes are announced and four sent, so the client sees Content-Length: 10 with the body
    // "0123".
    server.route("/short", LoopbackRoute::cutShort("0123456789", 4));
    server.route("/drop", LoopbackRoute::drop());

    std::string plain = rawExchange(server.httpPort(), get("/text", "Accept-Encoding: gzip, deflate, br\r\n"));
    EXPECT_EQ(plain.rfind("HTTP/1.1 201", 0), 0u) << plain.substr(0, 40);
    EXPECT_EQ(plain.find("Content-Encoding"), std::string::npos);
    EXPECT_NE(plain.find("X-Mark: m"), std::string::npos);
    EXPECT_EQ(bodyOf(plain), text);

    std::string chunked = rawExchange(server.httpPort(), get("/chunked"));
    EXPECT_NE(chunked.find("Transfer-Encoding: chunked"), std::string::npos);
    EXPECT_EQ(chunked.find("Content-Length"), std::string::npos);

    std::string cut = rawExchange(server.httpPort(), get("/short"));
    EXPECT_NE(cut.find("Content-Length: 10"), std::string::npos);
    EXPECT_EQ(bodyOf(cut), "0123");

    EXPECT_EQ(rawExchange(server.httpPort(), get("/drop")), "");
    EXPECT_EQ(rawExchange(server.httpPort(), get("/unrouted")).rfind("HTTP/1.1 404", 0), 0u);
}

TEST(LoopbackServerTest, StopsAfterItsRealTimeBound) {
    // The server stops by itself after 200 ms. The wait of 10 s below is just a generous upper
    // limit for slow machines.
    LoopbackServer server(200ms);
    server.route("/never", LoopbackRoute::neverAnswer());
    auto held = std::async(std::launch::async, [&] { return rawExchange(server.httpPort(), get("/never")); });
    ASSERT_TRUE(server.waitForRequests(1));

    ASSERT_TRUE(server.waitUntilStopped(10s));
    EXPECT_EQ(held.get(), "") << "a held request is let go when the server stops";
    EXPECT_EQ(connectTo(server.httpPort()), -1);
    EXPECT_EQ(connectTo(server.httpsPort()), -1);
}

}  // namespace
