/*
 * Tests the chains of conditions that decide whether an ad page may show, by building them from
 * small "ctrl" JSON texts and moving the clock, the player's level or the last interstitial close
 * around them. Those three live in singletons outside the chain, so the fixture resets the ad ones
 * around each test.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdCheckChain.h"

#include <gtest/gtest.h>

#include <string>

#include "ServiceTest.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdGlobalData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

namespace {

// A parse error fails the test without stopping it; the caller then goes on with a null Json.
json11::Json ctrl(const std::string& text) {
    std::string error;
    auto json = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return json;
}

class AdCheckChainTest : public testsupport::ServiceTest {
protected:
    // The first launch is stamped with the present time, so the install-day test can count its
    // minutes from here.
    void SetUp() override {
        ServiceTest::SetUp();
        ad::AdGlobalData::destroyInstance();
        ad::AdUtils::destroyInstance();
        KestrowFile::getInstance()->saveCurTimeToFirstLaunchMin();
    }
    void TearDown() override {
        ad::AdGlobalData::destroyInstance();
        ad::AdUtils::destroyInstance();
        ServiceTest::TearDown();
    }
    // A fresh chain held for the test's length.
    engine::RefPtr<ad::AdCheckChain> chain() { return ad::AdCheckChain::create(); }
    static void closeInterstitial() { ad::AdGlobalData::getInstance()->updateLastInstersitialAdShowTime(); }
};

// With no "msg" in the ctrl the gap comes from AdUtils, which is why setShowGap(0) turns the same
// empty ctrl from refused to passed.
TEST_F(AdCheckChainTest, AnEmptyCtrlPassesBannerAndVideoPagesAndGivesInterstitialsTheGlobalGap) {
    closeInterstitial();
    EXPECT_TRUE(chain()->initForBannerPage(ctrl("{}"))->check());
    EXPECT_TRUE(chain()->initForVideoPage(ctrl("{}"))->check());
    EXPECT_TRUE(chain()->check()) << "an empty chain passes";
    EXPECT_FALSE(chain()->initForIntersitialPage(ctrl("{}"))->check()) << "default show gap of 5 s";
    ad::AdUtils::shared()->setShowGap(0);
    EXPECT_TRUE(chain()->initForIntersitialPage(ctrl("{}"))->check());
}

// The page is built before the close and still notices it, so the close time is read at each
// check. The limit is inclusive: 4.9 s fails, 4.9 + 0.1 = 5.0 s passes.
TEST_F(AdCheckChainTest, TheGapCountsFromTheLastInterstitialClose) {
    auto page = chain()->initForIntersitialPage(ctrl(R"({"msg": 5})"));
    EXPECT_TRUE(page->check()) << "no interstitial closed yet in this process";
    closeInterstitial();
    advanceSeconds(4.9);
    EXPECT_FALSE(page->check());
    advanceSeconds(0.1);
    EXPECT_TRUE(page->check());

    closeInterstitial();
    EXPECT_TRUE(chain()->initForIntersitialPage(ctrl(R"({"msg": 0})"))->check()) << "a gap of 0 always passes";
    EXPECT_FALSE(chain()->initForIntersitialPage(ctrl(R"({"msg": 1})"))->check()) << "msg replaces showGap";
}

// Level 9 of 10 fails and 10 passes. Day 2 starts a full 24 hours after the first launch: 1439
// minutes fail, 1440 pass.
TEST_F(AdCheckChainTest, LevelAndInstallDayHoldThePageBack) {
    auto levelPage = chain()->initForVideoPage(ctrl(R"({"level": 10})"));
    KestrowFile::getInstance()->setMaxLevel(9);
    EXPECT_FALSE(levelPage->check());
    KestrowFile::getInstance()->setMaxLevel(10);
    EXPECT_TRUE(levelPage->check());

    auto dayPage = chain()->initForBannerPage(ctrl(R"({"d": 2})"));
    advanceSeconds(1439 * 60);
    EXPECT_FALSE(dayPage->check()) << "still the first 24 hours";
    advanceSeconds(60);
    EXPECT_TRUE(dayPage->check());
}

// Counts into a variable of the test, which must outlive the checker, so the tally can be read
// without keeping the checker itself.
class CountingChecker : public ad::AdChecker {
public:
    CountingChecker(bool answer, int& asked) : answer_(answer), asked_(asked) {}
    bool check() override {
        ++asked_;
        return answer_;
    }

private:
    bool answer_;
    int& asked_;
};

TEST_F(AdCheckChainTest, TheFirstFailingCheckerEndsTheTest) {
    int first = 0, second = 0, third = 0;
    engine::RefPtr<ad::AdCheckChain> held = chain();
    for (auto* checker : {new CountingChecker(true, first), new CountingChecker(false, second),
                          new CountingChecker(true, third)}) {
        held->addChecker(checker);
        // Drops the reference that came from new; the chain's own reference keeps the checker
        // alive for the check below.
        checker->release();
    }
    EXPECT_FALSE(held->check());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 0);
}

}  // namespace
