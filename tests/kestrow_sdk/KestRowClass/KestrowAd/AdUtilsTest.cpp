// The facade's managers as the game uses them, over the shared configuration of the game's pages:
// loads answered and shows ended by the scripted Java ad class.
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "ScriptedAdPages.h"
#include "engine/core/Director.h"

namespace {

using strings = std::vector<std::string>;

// Each test gets freshly started pages on a running engine. The pages start after the engine's own
// set-up and stop before its teardown, and the managers are fetched through the facade at each use
// instead of being kept in the fixture.
class AdUtilsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ads.start();
    }
    void TearDown() override {
        ads.stop();
        EngineTest::TearDown();
    }
    static ad::AdUtilsInterstitial* interstitial() { return ad::AdUtils::shared()->interstitial; }
    static ad::AdUtilsVideo* video() { return ad::AdUtils::shared()->video; }

    testsupport::ScriptedAdPages ads;
};

TEST_F(AdUtilsTest, AnInterstitialWithoutAnAdFailsAtOnceAndOneOnScreenRefusesTheNext) {
    int closed = 0;
    // No page has loaded yet, so the close callback has to run inside show() itself.
    interstitial()->show("Before", [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "nothing to show: the attempt ends at once";
    EXPECT_FALSE(interstitial()->isShowing());

    ads.load("After");
    EXPECT_TRUE(interstitial()->isReady("After"));
    interstitial()->show("After", [&] { ++closed; });
    EXPECT_TRUE(interstitial()->isShowing());
    EXPECT_TRUE(ad::AdUtils::shared()->getAdShowing());
    interstitial()->show("Before", [&] { closed += 100; });  // refused, never called back
    // Clearing the calls drops the requests made so far, so the check after the refused preload,
    // and the one after the close, see only what follows.
    ads.clearCalls();
    interstitial()->preload("Before");  // refused while one is on screen
    EXPECT_TRUE(ads.preloads().empty());
    step();  // the managers outlive the frame's autorelease pool
    ads.close("After");
    ads.close("After");  // a repeated report of the same close
    // One call comes from the failed "Before" and one from the first close of "After". The
    // repeated close adds none, and the refused show would have added 100.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(ad::AdUtils::shared()->getAdShowing());
    EXPECT_EQ(ads.preloads(), (strings{"After"})) << "the closed page loads again";
    // The page name outlasts the close, so it cannot serve as a sign that an ad is on screen;
    // isShowing() does that.
    EXPECT_EQ(interstitial()->getCurrentShowingPageName(), "After");
}

TEST_F(AdUtilsTest, AVideoRewardsThenClosesAndAMissingVideoReportsNoReward) {
    strings outcomes;
    // Without a loaded video only the close callback runs, which is how the caller learns that no
    // reward was earned.
    video()->showVideo("Video1", [&] { outcomes.push_back("reward"); }, [&] { outcomes.push_back("close"); });
    EXPECT_EQ(outcomes, (strings{"close"}));

    ads.load("Video1");
    EXPECT_TRUE(video()->hasVideo("Video1"));
    video()->showVideo("Video1", [&] { outcomes.push_back("reward"); }, [&] { outcomes.push_back("close"); });
    // A second show during the first is refused without calling either callback, so "again" must
    // not turn up in the outcomes.
    video()->showVideo("Video1", [&] { outcomes.push_back("again"); }, [&] { outcomes.push_back("again"); });
    EXPECT_EQ(ads.shows(), (strings{"Video1"}));
    ads.reward("Video1");
    // The showing flag falls with the reward, before the close is reported, so the close callback
    // still has to arrive afterwards.
    EXPECT_FALSE(video()->isShowing()) << "clear from the reward on";
    ads.close("Video1");
    EXPECT_EQ(outcomes, (strings{"close", "reward", "close"}));
    EXPECT_FALSE(ad::AdUtils::shared()->getAdShowingVideo());
}

TEST_F(AdUtilsTest, OneFacadeHoldsItsManagersAcrossFrames) {
    ad::AdUtils* facade = ad::AdUtils::shared();
    ASSERT_NE(facade->video, nullptr);
    ASSERT_NE(facade->interstitial, nullptr);
    ASSERT_NE(facade->banner, nullptr);
    step();  // the autorelease pool drains
    EXPECT_EQ(ad::AdUtils::shared(), facade);
    // After the drain one reference is left to the manager. If nothing but the autorelease pool
    // had held it, it would be gone by now.
    EXPECT_EQ(facade->video->getReferenceCount(), 1u);
}

TEST_F(AdUtilsTest, PagesTheConfigurationDoesNotDefineAnswerSoundly) {
    EXPECT_FALSE(video()->hasVideo("Video2"));
    EXPECT_FALSE(interstitial()->isReady("Elsewhere"));
    int closed = 0;
    // The reward callback would add 10 and the close callback adds 1, so the total of 2 below
    // stands for one close from the video and one from the interstitial, with no reward.
    video()->showVideo("Video2", [&] { closed += 10; }, [&] { ++closed; });
    interstitial()->show("Elsewhere", [&] { ++closed; });
    interstitial()->show("Elsewhere", nullptr);  // no callback: nothing to call
    interstitial()->preload("Elsewhere");
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(interstitial()->isShowing());
    EXPECT_FALSE(ad::AdUtils::shared()->getAdShowing());
    EXPECT_FALSE(ad::AdUtils::shared()->getAdShowingVideo());
    EXPECT_TRUE(ads.preloads().empty());
}

}  // namespace
