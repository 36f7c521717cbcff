#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/core/Director.h"

namespace {

class AdUtilsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ad::AdUtils::destroyInstance();
    }
    void TearDown() override {
        ad::AdUtils::destroyInstance();
        EngineTest::TearDown();
    }
    static ad::AdUtilsInterstitial* interstitial() { return ad::AdUtils::shared()->interstitial; }
    static ad::AdUtilsVideo* video() { return ad::AdUtils::shared()->video; }
};

TEST_F(AdUtilsTest, AnInterstitialWithoutAnAdFailsAtOnceAndOneOnScreenRefusesTheNext) {
    int closed = 0;
    interstitial()->show("Before", [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "nothing to show: the attempt ends at once";

    interstitial()->markReady("After", true);
    EXPECT_TRUE(interstitial()->isReady("After"));
    interstitial()->show("After", [&] { ++closed; });
    EXPECT_TRUE(interstitial()->isShowing());
    EXPECT_FALSE(interstitial()->isReady("After")) << "the shown ad is spent";
    interstitial()->show("Before", [&] { closed += 100; });  // refused, never called back
    interstitial()->preload("Before");                       // refused while one is on screen
    step();  // the managers outlive the frame's autorelease pool
    interstitial()->onIntersitialAdClosed(nullptr);
    interstitial()->onIntersitialAdClosed(nullptr);
    EXPECT_EQ(closed, 2);

    std::vector<std::string> log;
    for (const auto& request : interstitial()->getRequests()) log.push_back(request.kind + ":" + request.page);
    EXPECT_EQ(log, (std::vector<std::string>{"show:Before", "preload:Before", "show:After", "preload:After"}));
}

// Every page named to the manager is preloaded once, in the order first named; none while an ad
// is on screen.
TEST_F(AdUtilsTest, PreloadingAllPagesVisitsEveryPageNamedSoFar) {
    interstitial()->markReady("After", true);
    interstitial()->preload("Before");
    interstitial()->markReady("After", false);
    interstitial()->show("LuckOut", nullptr);
    const size_t before = interstitial()->getRequests().size();
    interstitial()->preloadAllPages();
    std::vector<std::string> log;
    for (size_t i = before; i < interstitial()->getRequests().size(); ++i)
        log.push_back(interstitial()->getRequests()[i].kind + ":" + interstitial()->getRequests()[i].page);
    EXPECT_EQ(log, (std::vector<std::string>{"preload:After", "preload:Before", "preload:LuckOut"}));

    interstitial()->markReady("After", true);
    interstitial()->show("After", nullptr);
    const size_t showing = interstitial()->getRequests().size();
    interstitial()->preloadAllPages();
    EXPECT_EQ(interstitial()->getRequests().size(), showing) << "no preload while an ad is on screen";
}

TEST_F(AdUtilsTest, AVideoRewardsThenClosesAndAMissingVideoReportsNoReward) {
    std::vector<std::string> outcomes;
    video()->showVideo("Video1", [&] { outcomes.push_back("reward"); }, [&] { outcomes.push_back("close"); });
    EXPECT_EQ(outcomes, (std::vector<std::string>{"close"}));

    video()->markReady("Video1", true);
    EXPECT_TRUE(video()->hasVideo("Video1"));
    video()->showVideo("Video1", [&] { outcomes.push_back("reward"); }, [&] { outcomes.push_back("close"); });
    video()->showVideo("Video1", [&] { outcomes.push_back("again"); }, [&] { outcomes.push_back("again"); });
    video()->onVideoAdRewardGot(nullptr);
    video()->onVideoAdClosed(nullptr);
    video()->onVideoAdClosed(nullptr);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"close", "reward", "close"}));
    EXPECT_FALSE(video()->isShowing());
}

TEST(AdUtilsFacade, OneFacadeHoldsItsManagersAcrossFrames) {
    ad::AdUtils* facade = ad::AdUtils::shared();
    ASSERT_NE(facade->video, nullptr);
    ASSERT_NE(facade->interstitial, nullptr);
    engine::Director::getInstance()->stepFrames(1);  // the autorelease pool drains
    EXPECT_EQ(ad::AdUtils::shared(), facade);
    EXPECT_EQ(facade->video->getReferenceCount(), 1u);
}

TEST(AdUtilsFacade, AVideoIsReadyOnlyForThePagesThatLoadedOne) {
    ad::AdUtilsVideo* video = ad::AdUtils::shared()->video;
    EXPECT_FALSE(video->hasVideo("Video1"));
    video->markReady("Video1", true);
    EXPECT_TRUE(video->hasVideo("Video1"));
    EXPECT_FALSE(video->hasVideo("Video2"));
    video->markReady("Video1", false);
    EXPECT_FALSE(video->hasVideo("Video1"));
}

TEST(AdUtilsFacade, AnInterstitialThatCannotShowEndsAtOnceWithItsCallback) {
    int closed = 0;
    ad::AdUtils::shared()->interstitial->show("LuckOut", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    ad::AdUtils::shared()->interstitial->show("Before", nullptr);  // no callback: nothing to call
    ad::AdUtils::shared()->interstitial->preload("Before");
    EXPECT_EQ(closed, 1);
}

}  // namespace
