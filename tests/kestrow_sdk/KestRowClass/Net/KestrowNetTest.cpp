#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "NetTest.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackRoute;
namespace gateways = testsupport::gateways;

KestrowNet* net() { return KestrowNet::getInstance(); }

class KestrowNetTest : public testsupport::NetTest {};

TEST_F(KestrowNetTest, AFailingRouteIsTriedOnceMoreAfterTheDelayThenFails) {
    server.route(gateways::kAccounts, LoopbackRoute::answer(500, "busy"));
    Results results;
    net()->sendHttp(NET_ACT_SERVER_CONFIG, "abc", results.callback(), 1, 5.0f);
    settle();
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/adsaccount/www/gateway.php?act=105&data=abc");
    EXPECT_TRUE(results.texts.empty());

    runFor(4.9);
    EXPECT_EQ(server.requestCount(), 1u) << "the retry waits its delay";
    runFor(0.2);
    settle();
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(results.texts, std::vector<std::string>{"NETWORK_FAIL"});
    runFor(6);
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(results.texts.size(), 1u);
}

TEST_F(KestrowNetTest, AClosedPortFailsAfterItsRetryWithoutARequest) {
    settings.set("services", "adsaccountHost", closedPortUrl());
    Results results;
    net()->sendHttp(NET_ACT_SERVER_CONFIG, "abc", results.callback(), 1, 5.0f);
    settle();
    EXPECT_TRUE(results.texts.empty());
    runFor(5.1);
    settle();
    EXPECT_EQ(results.texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(KestrowNetTest, AnEmptyHostFailsAtOnceWithoutRetry) {
    settings.set("services", "adsaccountHost", "");
    Results results;
    net()->sendHttp(NET_ACT_SERVER_CONFIG, "abc", results.callback(), 3, 5.0f);
    step();
    EXPECT_EQ(results.texts, std::vector<std::string>{"NETWORK_FAIL"});
    runFor(11);
    EXPECT_EQ(results.texts.size(), 1u);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(KestrowNetTest, TheStatusRuleBindsOnlyItsCodes) {
    struct Row {
        int code;
        const char* body;
        bool passes;
    };
    const Row rows[] = {
        {0, "{\"status\": 1}", true},     {0, "{\"status\": \"1\"}", false}, {1, "{\"status\": 2}", false},
        {2, "{}", false},                 {3, "not json", false},            {23, "[1]", false},
        {23, "{\"status\": 1.0}", true},  {24, "not json", true},            {7, "", true},
        {4, "{\"status\": 0}", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(net()->checkResponeDataStatus(row.code, row.body), row.passes) << row.code << " " << row.body;
    }
}

TEST_F(KestrowNetTest, APostedReportSkipsTheStatusRuleThatAGetOfItsGroupMeets) {
    server.route(gateways::kRemain, LoopbackRoute::answer(200, "accepted"));
    Results posted, got;
    net()->post(NET_ACT_RETAINED_REPORT, "act=304&data=[1]&test=1", posted.callback(), 3, 5.0f);
    net()->sendHttp(NET_ACT_RETAINED_304_GET, "x", got.callback(), 0, 5.0f);
    settle();
    EXPECT_EQ(posted.texts, std::vector<std::string>{"accepted"});
    EXPECT_EQ(got.texts, std::vector<std::string>{"NETWORK_FAIL"});
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        if (request.method == "POST") {
            EXPECT_EQ(request.target, "/remain/www/wwwroot/gateway.php");
            EXPECT_EQ(request.body, "act=304&data=[1]&test=1");
        }
    }
}

TEST_F(KestrowNetTest, APostBodyEndsAtItsFirstZeroByte) {
    server.route(gateways::kAppFloor, LoopbackRoute::answer(200, "ok"));
    Results results;
    net()->post(NET_ACT_LEVEL_STATISTICS, std::string("act=203&data=[1]\0hidden", 23), results.callback(), 0, 5.0f);
    settle();
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].body, "act=203&data=[1]");
    EXPECT_EQ(results.texts, std::vector<std::string>{"ok"});
}

TEST_F(KestrowNetTest, TwoPendingRetriesOfOneCodeBothRun) {
    server.route(gateways::kOther, LoopbackRoute::answer(503, ""));
    Results first, second;
    net()->sendHttp(NET_ACT_AD_VIP_USER, "a", first.callback(), 1, 5.0f);
    net()->sendHttp(NET_ACT_AD_VIP_USER, "b", second.callback(), 1, 5.0f);
    settle();
    runFor(5.1);
    settle();
    EXPECT_EQ(server.requestCount(), 4u);
    EXPECT_EQ(first.texts, std::vector<std::string>{"NETWORK_FAIL"});
    EXPECT_EQ(second.texts, std::vector<std::string>{"NETWORK_FAIL"});
}

TEST_F(KestrowNetTest, ACodeWithoutPrefixGetsTheDataAlone) {
    server.route(gateways::kAccounts, LoopbackRoute::answer(200, "verified"));
    EXPECT_EQ(net()->getUrl(NET_ACT_PURCHASE_VERIFY), "");
    EXPECT_EQ(net()->getUrl(NET_ACT_GT_USER), "") << "a statistics client's code";
    Results results;
    net()->sendHttp(NET_ACT_PURCHASE_VERIFY, server.httpUrl("/adsaccount/www/gateway.php?act=401&data=t"),
                    results.callback(), 0, 5.0f);
    settle();
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/adsaccount/www/gateway.php?act=401&data=t");
    EXPECT_EQ(results.texts, std::vector<std::string>{"verified"});
}

TEST_F(KestrowNetTest, ASuccessEndsInOneCompletionWithTheBody) {
    server.route(gateways::kNewPush, LoopbackRoute::answer(200, "{\"status\": 1, \"list\": []}"));
    Results results;
    net()->sendHttp(NET_ACT_KESTROW_AD_LIST, "d", results.callback(), 1, 5.0f);
    net()->sendHttp(NET_ACT_KESTROW_AD_LIST, "e", nullptr, 1, 5.0f);
    settle();
    runFor(6);
    EXPECT_EQ(results.texts, std::vector<std::string>{"{\"status\": 1, \"list\": []}"});
    EXPECT_EQ(server.requestCount(), 2u);
}

// --- downloads --------------------------------------------------------------------------------------

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string creative(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + 7) & 0xff);
    return bytes;
}

class KestrowNetDownloadTest : public testsupport::NetTest {
protected:
    std::string storage(const std::string& name) const {
        return engine::FileUtils::getInstance().getWritablePath() + name;
    }
};

TEST_F(KestrowNetDownloadTest, ACreativeWithALengthReportsGrowingProgressThenSuccess) {
    const std::string content = creative(300000);
    server.route("/ad/c1.zip", LoopbackRoute::answer(200, content));
    Results results;
    net()->downloadFile(server.httpUrl("/ad/c1.zip"), storage("c1.zip"), results.callback());
    settle();
    ASSERT_GE(results.texts.size(), 2u);
    EXPECT_EQ(results.texts.back(), "DOWNLOAD_SCUESS");
    double previous = -1;
    for (size_t i = 0; i + 1 < results.texts.size(); ++i) {
        ASSERT_EQ(results.texts[i].rfind("DOWNLOAD_PROGRESS", 0), 0u) << results.texts[i];
        const double percent = std::stod(results.texts[i].substr(17));
        EXPECT_GT(percent, previous);
        EXPECT_LE(percent, 100.0);
        previous = percent;
    }
    EXPECT_EQ(readFile(storage("c1.zip")), content);
    EXPECT_FALSE(net()->isDownloading(server.httpUrl("/ad/c1.zip")));
}

TEST_F(KestrowNetDownloadTest, WithoutALengthThereIsNoProgress) {
    server.route("/ad/c2.zip", LoopbackRoute::chunked(creative(50000)));
    Results results;
    net()->downloadFile(server.httpUrl("/ad/c2.zip"), storage("c2.zip"), results.callback());
    settle();
    EXPECT_EQ(results.texts, std::vector<std::string>{"DOWNLOAD_SCUESS"});
    EXPECT_EQ(readFile(storage("c2.zip")), creative(50000));
}

TEST_F(KestrowNetDownloadTest, AMissingOrCutCreativeFailsAndLeavesNothingAndMayBeAskedAgain) {
    server.route("/ad/cut.zip", LoopbackRoute::cutShort(creative(40000), 1000));
    for (const char* path : {"/ad/missing.zip", "/ad/cut.zip"}) {
        SCOPED_TRACE(path);
        Results results;
        net()->downloadFile(server.httpUrl(path), storage("c3.zip"), results.callback());
        settle();
        ASSERT_FALSE(results.texts.empty());
        EXPECT_EQ(results.texts.back(), "DOWNLOAD_FAIL");
        EXPECT_FALSE(fs::exists(storage("c3.zip")));

        Results again;
        net()->downloadFile(server.httpUrl(path), storage("c3.zip"), again.callback());
        settle();
        ASSERT_FALSE(again.texts.empty()) << "the URL may be asked for again";
        EXPECT_EQ(again.texts.back(), "DOWNLOAD_FAIL");
    }
}

TEST_F(KestrowNetDownloadTest, ASecondRequestOfARunningDownloadIsRefused) {
    server.route("/ad/c4.zip", LoopbackRoute::answer(200, creative(200000)).heldBy("c4"));
    Results first, second;
    net()->downloadFile(server.httpUrl("/ad/c4.zip"), storage("c4.zip"), first.callback());
    ASSERT_TRUE(server.waitForRequests(1));
    net()->downloadFile(server.httpUrl("/ad/c4.zip"), storage("c4b.zip"), second.callback());
    EXPECT_TRUE(net()->isDownloading(server.httpUrl("/ad/c4.zip")));
    server.openGate("c4");
    settle();
    ASSERT_FALSE(first.texts.empty());
    EXPECT_EQ(first.texts.back(), "DOWNLOAD_SCUESS");
    EXPECT_TRUE(second.texts.empty());
    EXPECT_FALSE(fs::exists(storage("c4b.zip")));
    EXPECT_EQ(server.requestCount(), 1u);
}

}  // namespace
