#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "NetTest.h"

namespace {

using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;

RaveVeriNet* net() { return RaveVeriNet::getInstance(); }

// Text that compresses well: `size` bytes of a repeated record.
std::string expanding(size_t size) {
    std::string text;
    while (text.size() < size) text += "{\"day\": 1, \"uses\": 3},";
    return text.substr(0, size);
}

class RaveVeriNetRequestTest : public testsupport::NetTest {};

TEST_F(RaveVeriNetRequestTest, AUserRecordWithoutRetryFailsOnItsFirstBadReply) {
    server.route(gateways::kStatistics, LoopbackRoute::answer(200, gateways::gzipBody("{\"status\": 0}")));
    Results results;
    net()->sendHttp(NET_ACT_GT_USER, "payload", results.callback(), 0, 5.0f);
    settle();
    EXPECT_EQ(results.texts, std::vector<std::string>{"NETWORK_FAIL"});
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/statistics/www/wwwroot/gateway.php?act=113&data=payload");
    runFor(6);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(RaveVeriNetRequestTest, AnAcceptedUserRecordGivesTheInflatedBody) {
    server.route(gateways::kStatistics, LoopbackRoute::answer(200, gateways::gzipBody("{\"status\": 1}")));
    Results results;
    net()->sendHttp(NET_ACT_GT_USER, "p", results.callback(), 0, 5.0f);
    settle();
    EXPECT_EQ(results.texts, std::vector<std::string>{"{\"status\": 1}"});
}

TEST_F(RaveVeriNetRequestTest, GzipRepliesAreInflatedWholeHoweverFarTheyExpand) {
    for (size_t size : {size_t{300}, size_t{100 * 1024}}) {
        SCOPED_TRACE(size);
        const std::string text = expanding(size);
        const std::string gzip = gateways::gzipBody(text);
        ASSERT_LT(gzip.size() * 2, text.size()) << "the reply expands beyond twice its length";
        server.route(gateways::kStatistics, LoopbackRoute::answer(200, gzip));
        Results results;
        net()->sendHttp(NET_ACT_GT_PROPS, "p", results.callback(), 3, 5.0f);
        settle();
        EXPECT_EQ(results.texts, std::vector<std::string>{text});
    }
}

TEST_F(RaveVeriNetRequestTest, APlainReplyToAGzipCodeArrivesEmpty) {
    server.route(gateways::kStatistics, LoopbackRoute::answer(200, "{\"status\": 1}"));
    Results results;
    net()->sendHttp(NET_ACT_GT_PROBE, "p", results.callback(), 3, 5.0f);
    settle();
    EXPECT_EQ(results.texts, std::vector<std::string>{""});
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(RaveVeriNetRequestTest, AttributionRepliesPassAsTheyCome) {
    server.route(gateways::kAdTrack, LoopbackRoute::answer(200, "plain"));
    Results results;
    net()->sendHttp(NET_ACT_ADSOURCE_S2S, "&data=x", results.callback(), 3, 5.0f);
    settle();
    EXPECT_EQ(results.texts, std::vector<std::string>{"plain"});
    EXPECT_EQ(server.requests()[0].target, "/adtrack/www/wwwroot/gateway.php?act=114&data=x");
}

TEST_F(RaveVeriNetRequestTest, ATransportFailureIsRetriedAfterTheDelay) {
    server.route(gateways::kRemain, LoopbackRoute::drop());
    Results results;
    net()->sendHttp(NET_ACT_ADSOURCE_LOGS, "", results.callback(), 1, 5.0f);
    settle();
    EXPECT_TRUE(results.texts.empty());
    runFor(5.1);
    settle();
    EXPECT_EQ(results.texts, std::vector<std::string>{"NETWORK_FAIL"});
}

TEST_F(RaveVeriNetRequestTest, ACodeOfTheOtherClientGetsTheDataAlone) {
    server.route("/direct", LoopbackRoute::answer(200, "direct"));
    EXPECT_EQ(net()->getUrl(NET_ACT_SERVER_CONFIG), "");
    Results results;
    net()->sendHttp(NET_ACT_SERVER_CONFIG, server.httpUrl("/direct?x=1"), results.callback(), 0, 5.0f);
    settle();
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/direct?x=1");
    EXPECT_EQ(results.texts, std::vector<std::string>{"direct"});
}

TEST(GzDecompressTest, InflatesIntoTheBufferAndReportsWhenItIsFull) {
    const std::string text = expanding(300);
    const std::string gzip = testsupport::gateways::gzipBody(text);
    std::string whole(400, '\0');
    EXPECT_EQ(gzDecompress(gzip.data(), gzip.size(), whole.data(), whole.size()), Z_STREAM_END);
    EXPECT_EQ(whole.substr(0, 300), text);
    std::string half(200, '\0');
    EXPECT_EQ(gzDecompress(gzip.data(), gzip.size(), half.data(), half.size()), Z_BUF_ERROR);
    EXPECT_EQ(half, text.substr(0, 200));
    EXPECT_NE(gzDecompress("plain", 5, whole.data(), whole.size()), Z_STREAM_END);
}

}  // namespace
