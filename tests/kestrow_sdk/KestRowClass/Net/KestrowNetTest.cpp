#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "NetWait.h"
#include "ServiceTest.h"
#include "engine/base/Log.h"

namespace {

using Reports = std::vector<std::string>;

class KestrowNetTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        KestrowNet::destroyInstance();
        runScene();
    }
    void TearDown() override {
        testsupport::waitForNetwork();
        KestrowNet::destroyInstance();
        ServiceTest::TearDown();
    }
    static void settle() {
        for (int i = 0; i < 5; ++i) {
            testsupport::waitForNetwork();
            step();
        }
    }
    testsupport::LoopbackServer server_;
};

TEST_F(KestrowNetTest, EachDownloadEndsWithOneReportAfterItsProgress) {
    server_.route("/ok.zip", testsupport::LoopbackRoute::answer(200, std::string(40000, 'z')));
    server_.route("/gone.zip", testsupport::LoopbackRoute::answer(404, "no"));
    const std::string writable = engine::FileUtils::getInstance().getWritablePath();
    Reports ok;
    Reports gone;
    KestrowNet::getInstance()->downloadFile(server_.httpUrl("/ok.zip"), writable + "ok.zip",
                                            [&](const std::string& report) { ok.push_back(report); });
    KestrowNet::getInstance()->downloadFile(server_.httpUrl("/gone.zip"), writable + "gone.zip",
                                            [&](const std::string& report) { gone.push_back(report); });
    settle();

    ASSERT_GE(ok.size(), 2u);
    EXPECT_EQ(ok.back(), "DOWNLOAD_SCUESS");
    for (size_t i = 0; i + 1 < ok.size(); ++i) EXPECT_EQ(ok[i].rfind("DOWNLOAD_PROGRESS", 0), 0u) << ok[i];
    EXPECT_EQ(ok[ok.size() - 2], "DOWNLOAD_PROGRESS100.00");
    EXPECT_EQ(gone, Reports{"DOWNLOAD_FAIL"});
}

TEST_F(KestrowNetTest, AURLAlreadyDownloadingIsNeverReportedForAgain) {
    engine::CapturingLog log;
    server_.route("/slow.zip", testsupport::LoopbackRoute::answer(200, "zip").heldBy("slow"));
    const std::string url = server_.httpUrl("/slow.zip");
    const std::string path = engine::FileUtils::getInstance().getWritablePath() + "slow.zip";
    Reports first;
    Reports second;
    KestrowNet::getInstance()->downloadFile(url, path, [&](const std::string& r) { first.push_back(r); });
    KestrowNet::getInstance()->downloadFile(url, path, [&](const std::string& r) { second.push_back(r); });
    EXPECT_TRUE(log.contains("kestrowAd_已经存在此下载:" + url));
    server_.openGate("slow");
    settle();
    EXPECT_EQ(first.back(), "DOWNLOAD_SCUESS");
    EXPECT_TRUE(second.empty());
}

}  // namespace
