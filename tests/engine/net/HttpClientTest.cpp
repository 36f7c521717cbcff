/*
 * Sends requests through the shared HttpClient to a loopback server and checks both ends: what the
 * callback is given and what the server received. makeRequest ties a request's callback to an
 * Outcome, and exchange sends it, waits for the network and steps one Director frame, since
 * callbacks run in a frame and never inside send. Three results are kept apart: a successful
 * response, a response that failed, and a null response for a URL that was refused before sending.
 * Settings belong to the one client instance, so SetUp applies its timeouts again for each test.
 * The last test checks the URL rules alone, without a server.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "LoopbackHosts.h"
#include "LoopbackServer.h"
#include "NetWait.h"
#include "engine/archive/ZlibCodec.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/net/TransferTracker.h"
#include "engine/net/UrlCheck.h"

using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using testsupport::LoopbackRoute;
using testsupport::LoopbackServer;
using namespace std::chrono_literals;

namespace {

// What a callback saw, copied out of the response.
struct Outcome {
    // called and hadResponse are separate because a refused URL still runs the callback, with a
    // null response. The -1 in userValue tells a value that never arrived from one that was
    // delivered.
    bool called = false;
    bool hadResponse = false;
    bool succeed = false;
    long status = 0;
    std::string body;
    std::string error;
    int userValue = -1;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        testsupport::pointServiceHostsAt(server, settings_);
        // Starts from the settings in force after pointServiceHostsAt and changes only the
        // timeouts, so whatever else they hold is kept.
        engine::net::HttpSettings settings = HttpClient::getInstance()->getSettings();
        settings.connectTimeout = 1s;
        settings.requestTimeout = 2s;
        HttpClient::getInstance()->setSettings(settings);
    }

    void TearDown() override {
        server.stop();
        // Lets open transfers end before the Director is reset, so that none runs on into the next
        // test.
        testsupport::waitForNetwork();
        engine::Director::getInstance()->reset();
    }

    static void runFrame() { engine::Director::getInstance()->stepFrames(1); }

    // The callback writes through a reference, so outcome must outlive the frame that delivers the
    // completion.
    static std::shared_ptr<HttpRequest> makeRequest(const std::string& url, Outcome& outcome,
                                                    HttpRequest::Type type = HttpRequest::Type::GET) {
        auto request = std::make_shared<HttpRequest>();
        request->setUrl(url);
        request->setRequestType(type);
        request->setResponseCallback([&outcome](HttpClient*, const HttpResponse* response) {
            outcome.called = true;
            outcome.hadResponse = response != nullptr;
            // Null means the request was refused and never sent. The remaining fields keep their
            // defaults.
            if (response == nullptr) return;
            outcome.succeed = response->isSucceed();
            outcome.status = response->getResponseCode();
            outcome.body = response->getResponseDataString();
            outcome.error = response->getErrorBuffer();
            outcome.userValue = response->getHttpRequest()->getUserValue();
        });
        return request;
    }

    // Sends, waits for the network in real time, then runs one frame.
    static Outcome exchange(std::shared_ptr<HttpRequest> request, Outcome& outcome) {
        // The callback fills outcome during runFrame, so the copy returned is complete only after
        // that call. The wait is checked with EXPECT because a fatal ASSERT can't be used in a
        // function that returns a value.
        HttpClient::getInstance()->send(std::move(request));
        EXPECT_TRUE(testsupport::waitForNetwork());
        runFrame();
        return outcome;
    }

    Outcome get(const std::string& url) {
        Outcome outcome;
        return exchange(makeRequest(url, outcome), outcome);
    }

    LoopbackServer server;
    testsupport::ScopedSettings settings_;
};

TEST_F(HttpClientTest, GetReachesServerAndCompletesInALaterFrame) {
    server.route("/echo", LoopbackRoute::answer(200, "pong"));
    Outcome outcome;
    auto request = makeRequest(server.httpUrl("/echo?act=7&data=%7B%22a%22%3A1%7D"), outcome);
    request->setHeaders({"X-Token: abc", "Accept: text/plain"});
    request->setUserValue(3);

    HttpClient::getInstance()->send(request);
    EXPECT_FALSE(outcome.called);
    ASSERT_TRUE(testsupport::waitForNetwork());
    EXPECT_FALSE(outcome.called) << "the completion waits for the engine thread";
    runFrame();

    ASSERT_TRUE(outcome.called);
    EXPECT_TRUE(outcome.hadResponse);
    EXPECT_TRUE(outcome.succeed);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, "pong");
    EXPECT_EQ(outcome.userValue, 3);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/echo");
    // The query must arrive exactly as written, with its percent escapes neither decoded nor
    // encoded a second time.
    EXPECT_EQ(requests[0].query, "act=7&data=%7B%22a%22%3A1%7D");
    EXPECT_EQ(requests[0].header("X-Token"), "abc");
    EXPECT_EQ(requests[0].header("Accept"), "text/plain");
    // The client doesn't offer to accept compressed bodies, which fits with
    // GzipBodyArrivesUndecoded, where it doesn't unpack them either.
    EXPECT_FALSE(requests[0].hasHeader("Accept-Encoding"));
    EXPECT_FALSE(requests[0].hasHeader("Expect"));
}

TEST_F(HttpClientTest, PostSendsTheBodyBytesAndTheCallersHeaders) {
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> headers;
        std::string expectedContentType;
    };
    // The explicit length 3 keeps the zero byte; built from the literal alone, the string would
    // end after "a". An empty body must still be sent with a Content-Length of 0, and a content
    // type given by the caller replaces the form default instead of joining it.
    const Case cases[] = {
        {"form default", std::string("act=304&data=[1]"), {}, "application/x-www-form-urlencoded"},
        {"zero byte kept", std::string("a\0b", 3), {}, "application/x-www-form-urlencoded"},
        {"empty body", std::string(), {}, "application/x-www-form-urlencoded"},
        {"caller's type", std::string("{\"k\": 1}"), {"Content-Type: application/json"}, "application/json"},
        // The fixture's library refuses form bodies above 8 KiB, so the large one says it is binary.
        {"large body", std::string(200000, 'z'), {"Content-Type: application/octet-stream"}, "application/octet-stream"},
    };
    server.route("/post", LoopbackRoute::answer(200, "ok"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps the requests of earlier cases, so each case checks that exactly one was
        // added and looks at the last.
        size_t before = server.requestCount();
        Outcome outcome;
        auto request = makeRequest(server.httpUrl("/post"), outcome, HttpRequest::Type::POST);
        request->setRequestData(c.body.data(), c.body.size());
        request->setHeaders(c.headers);
        exchange(request, outcome);
        EXPECT_TRUE(outcome.succeed) << outcome.status << " " << outcome.error;
        auto requests = server.requests();
        ASSERT_EQ(requests.size(), before + 1);
        const auto& received = requests.back();
        EXPECT_EQ(received.method, "POST");
        EXPECT_EQ(received.body, c.body);
        EXPECT_EQ(received.header("Content-Length"), std::to_string(c.body.size()));
        EXPECT_EQ(received.header("Content-Type"), c.expectedContentType);
    }
}

// An HTTP error is an answer, not a transport failure: the response counts as failed, yet its
// status and body are still handed over.
TEST_F(HttpClientTest, ErrorStatusKeepsItsBody) {
    server.route("/fail", LoopbackRoute::answer(500, "x"));
    Outcome outcome = get(server.httpUrl("/fail"));
    ASSERT_TRUE(outcome.hadResponse);
    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.status, 500);
    EXPECT_EQ(outcome.body, "x");
}

TEST_F(HttpClientTest, GzipBodyArrivesUndecoded) {
    std::string text = "{\"status\": 1, \"data\": \"" + std::string(500, 'q') + "\"}";
    std::string gzip = engine::archive::ZlibCodec::deflate(text, engine::archive::ZlibFormat::Gzip).value();
    // The same bytes are served as opaque data and labelled as gzip. The label invites a client to
    // decode, and 500 repeated letters pack so small that a decoded body could not be mistaken for
    // the packed one.
    server.route("/plain", LoopbackRoute::answer(200, gzip).withHeader("Content-Type", "application/octet-stream"));
    server.route("/labelled", LoopbackRoute::answer(200, gzip).withHeader("Content-Encoding", "gzip"));
    for (const char* path : {"/plain", "/labelled"}) {
        SCOPED_TRACE(path);
        Outcome outcome = get(server.httpUrl(path));
        EXPECT_TRUE(outcome.succeed);
        EXPECT_EQ(outcome.body, gzip);
    }
}

TEST_F(HttpClientTest, ThreeRequestsInFlightAtOnceAllComplete) {
    server.route("/slow", LoopbackRoute::answer(200, "done").heldBy("slow"));
    Outcome outcomes[3];
    for (auto& outcome : outcomes) HttpClient::getInstance()->send(makeRequest(server.httpUrl("/slow"), outcome));

    // The gate holds back every answer, so a client that sent its requests one after another would
    // never get past the first and this wait would fail. It also keeps the count of 3 below
    // steady, as none can finish yet.
    ASSERT_TRUE(server.waitForRequests(3)) << "all three must reach the server before any answer";
    EXPECT_EQ(engine::net::TransferTracker::shared().inFlight(), 3u);
    server.releaseGate("slow");
    ASSERT_TRUE(testsupport::waitForNetwork());
    runFrame();
    for (const auto& outcome : outcomes) {
        EXPECT_TRUE(outcome.succeed) << outcome.error;
        EXPECT_EQ(outcome.body, "done");
    }
}

TEST_F(HttpClientTest, TransportFailuresGiveAResponseThatFailed) {
    // Starting a server and stopping it yields a port that was just free to use and now has no
    // listener. The URL has to be taken while the server still runs.
    LoopbackServer closed;
    std::string closedUrl = closed.httpUrl("/x");
    closed.stop();
    engine::net::HttpSettings settings = HttpClient::getInstance()->getSettings();
    // The /never case lasts until the request times out, so a shorter limit keeps the test quick.
    settings.requestTimeout = 1s;
    HttpClient::getInstance()->setSettings(settings);
    server.route("/never", LoopbackRoute::neverAnswer());
    server.route("/drop", LoopbackRoute::drop());
    server.route("/short", LoopbackRoute::cutShort(std::string(1000, 'b'), 10));

    const std::pair<const char*, std::string> cases[] = {
        {"closed port", closedUrl},
        {"never answers", server.httpUrl("/never")},
        {"dropped connection", server.httpUrl("/drop")},
        {"body cut short", server.httpUrl("/short")},
    };
    for (const auto& [name, url] : cases) {
        SCOPED_TRACE(name);
        Outcome outcome = get(url);
        // Unlike a malformed URL, a transfer that was attempted and failed does give a response,
        // with an error text to explain it.
        ASSERT_TRUE(outcome.hadResponse);
        EXPECT_FALSE(outcome.succeed);
        EXPECT_FALSE(outcome.error.empty());
    }
}

TEST_F(HttpClientTest, HttpsVerifiesTheServerCertificate) {
    server.route("/secure", LoopbackRoute::answer(200, "secret"));
    // The same route works with the fixture's authority first, so the refusals below can only come
    // from the changed caFile.
    Outcome trusted = get(server.httpsUrl("/secure"));
    EXPECT_TRUE(trusted.succeed) << trusted.error;
    EXPECT_EQ(trusted.body, "secret");

    // A second set of certificates supplies an authority that did not sign the server's
    // certificate. The empty path in the loop selects the system store, which doesn't know the
    // server either.
    testsupport::TestCertificates stranger;
    for (const std::string& caFile : {stranger.caFile(), std::string()}) {
        SCOPED_TRACE(caFile.empty() ? "system store" : "another authority");
        engine::net::HttpSettings settings = HttpClient::getInstance()->getSettings();
        settings.caFile = caFile;
        HttpClient::getInstance()->setSettings(settings);
        size_t before = server.requestCount();
        Outcome refused = get(server.httpsUrl("/secure"));
        ASSERT_TRUE(refused.hadResponse);
        EXPECT_FALSE(refused.succeed);
        // Status 0 means that no HTTP answer was read, because the connection failed during the
        // TLS handshake.
        EXPECT_EQ(refused.status, 0);
        EXPECT_EQ(server.requestCount(), before) << "no request may pass an unverified connection";
    }
}

TEST_F(HttpClientTest, ProxiesFromTheEnvironmentAreIgnored) {
    // Nothing is expected to listen on port 1, so a request that went through one of these proxies
    // would fail. libcurl reads http_proxy in lower case only, hence the mixed spelling.
    server.route("/direct", LoopbackRoute::answer(200, "direct"));
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    ::setenv("HTTPS_PROXY", "http://127.0.0.1:1", 1);
    ::setenv("ALL_PROXY", "http://127.0.0.1:1", 1);
    Outcome plain = get(server.httpUrl("/direct"));
    Outcome secure = get(server.httpsUrl("/direct"));
    ::unsetenv("http_proxy");
    ::unsetenv("HTTPS_PROXY");
    ::unsetenv("ALL_PROXY");
    // Checked after the variables are removed, since the environment is shared by the whole
    // process and would affect later tests.
    EXPECT_TRUE(plain.succeed) << plain.error;
    EXPECT_TRUE(secure.succeed) << secure.error;
}

TEST_F(HttpClientTest, MalformedUrlsAreRefusedWithoutResponse) {
    // Must exist before the first send so that it records the messages about refused URLs. The
    // token value in the queries is searched for in the log at the end.
    engine::CapturingLog log;
    const std::string port = std::to_string(server.httpPort());
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"ftp", "ftp://127.0.0.1:" + port + "/file"},
        {"raw space", "http://127.0.0.1:" + port + "/q?data={\"a\": 1}&token=t0k3n"},
        {"control character", "http://127.0.0.1:" + port + "/q?a=1\nb"},
        {"no scheme", "127.0.0.1:" + port + "/q"},
    };
    for (const auto& [name, url] : cases) {
        SCOPED_TRACE(name);
        Outcome outcome;
        HttpClient::getInstance()->send(makeRequest(url, outcome));
        EXPECT_FALSE(outcome.called) << "never inside send";
        runFrame();
        EXPECT_TRUE(outcome.called);
        EXPECT_FALSE(outcome.hadResponse);
    }
    // The same token now travels in a request that is really sent, so the log check covers
    // accepted URLs as well as refused ones.
    server.route("/q", LoopbackRoute::answer(200, ""));
    get(server.httpUrl("/q?token=t0k3n"));
    EXPECT_EQ(server.requestCount(), 1u) << "only the well-formed URL reaches the server";
    for (const auto& record : log.records()) EXPECT_EQ(record.text.find("t0k3n"), std::string::npos) << record.text;
}

TEST(UrlCheckTest, AcceptsEncodedHttpAndHttpsOnly) {
    using engine::net::UrlCheck;
    // The scheme may be in any case but needs both slashes. Raw braces, brackets and quotes pass,
    // while a space, a tab or the 0x7f character is refused anywhere, even in front. So in the
    // "raw space" case of the test above it is the space, not the JSON around it, that gets the
    // URL refused.
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8981/gateway.php?act=1&data=%20x", true},
        {"https://host/path", true},
        {"HTTPS://host/path", true},
        {"http://host/{\"a\":[1]}", true},
        {"", false},
        {"ftp://host/file", false},
        {"file:///etc/passwd", false},
        {"http:/host", false},
        {"http://host/a b", false},
        {"http://host/a\tb", false},
        {"http://host/a\x7f", false},
        {" http://host/", false},
    };
    for (const auto& [url, sendable] : cases) EXPECT_EQ(UrlCheck::isSendable(url), sendable) << url;
}

}  // namespace
