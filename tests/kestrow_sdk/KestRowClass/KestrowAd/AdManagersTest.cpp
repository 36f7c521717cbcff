// The interstitial, video and banner managers over a small "ad" configuration, and the facade
// that reads it and follows the app's trips to the background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestFixture.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowServerConfig.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdGlobalData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdJniHelper.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowDelegate.h"

namespace {

using strings = std::vector<std::string>;

// In each section, "pools" names the ad keys, "pools_load_strategy" says under the same pool name
// how to load them, and "pages" picks pools by name. The gated pages ask for level 99, which no
// test here sets, so their chain fails. A showGap of 0 lets interstitials follow each other
// without waiting.
constexpr const char* kAd = R"({
    "platform_ids": [{"p": 1, "aid": "app-1"}, {"p": 2, "aid": "app-2", "extra": "x"}],
    "global": {"showGap": 0, "bci": 20},
    "banners": {"pools": {"bp": {"ban": 1}},
                "pools_load_strategy": {"bp": {"root": "ban", "strategy": {"ban": {"platform": "admob"}}}},
                "pages": {"banner": {"ctrl": {}, "pools": ["bp"]}}},
    "interstitials": {"pools": {"ip": {"int": 1}, "gp": {"gated": 1}, "kestrow": {"house": 1}},
                      "pools_load_strategy": {
                          "ip": {"root": "int", "strategy": {"int": {"platform": "admob"}}},
                          "gp": {"root": "gated", "strategy": {"gated": {"platform": "admob"}}},
                          "kestrow": {"root": "house", "strategy": {"house": {"platform": "kestrow"}}}},
                      "pages": {"Before": {"ctrl": {}, "pools": ["ip", "kestrow"]},
                                "Gated": {"ctrl": {"level": 99}, "pools": ["gp"]}}},
    "videos": {"pools": {"vp": {"vid": 1}, "gv": {"gvid": 1}},
               "pools_load_strategy": {"vp": {"root": "vid", "strategy": {"vid": {"platform": "admob"}}},
                                       "gv": {"root": "gvid", "strategy": {"gvid": {"platform": "admob"}}}},
               "pages": {"Video1": {"ctrl": {}, "pools": ["vp"]}, "GatedVideo": {"ctrl": {"level": 99}, "pools": ["gv"]}}}})";

struct CountingDelegate : KestrowDelegate {
    int opened = 0;
    int closed = 0;
    void kestrowInterstitialAdOpen() override { ++opened; }
    void kestrowInterstitialAdClose() override { ++closed; }
};

// Drives the managers from both ends: the tests call the facade as the game does, and AdJniHelper
// as the Java side does when an ad loads, shows or closes.
class AdManagersTest : public adtest::AdTest {
protected:
    // The silent script has to be in place before initAdUitls, because reading the configuration
    // already preloads the banner and interstitials. With a script that answers, those ads could
    // load before a test has begun.
    void SetUp() override {
        AdTest::SetUp();
        adfake::AdScript script;
        script.answersLoad = false;  // the tests answer loads themselves
        script.closes = false;       // and end shows themselves
        network().setDefaultScript(script);
        KestrowSdk::getInstance()->init(&delegate, 0, 0);
        facade()->initAdUitls(parse(kAd));
    }
    // Fetched anew on each use, since one test destroys the instance and goes on with a new one.
    static ad::AdUtils* facade() { return ad::AdUtils::shared(); }
    static ad::AdUtilsInterstitial* interstitials() { return facade()->interstitial; }
    static ad::AdUtilsVideo* videos() { return facade()->video; }
    // Reports a load as the Java side would; the ad key alone decides which adapter receives it.
    static void loaded(const std::string& adKey) { ad::AdJniHelper::onAdLoaded(adKey); }

    // The SDK is given this object's address, so it has to live as long as the test and cannot be
    // a local of SetUp.
    CountingDelegate delegate;
};

TEST_F(AdManagersTest, TheAdObjectIsReadInItsOrder) {
    // Platform 1 has no "extra" and goes through the two-argument Java method; platform 2 has one
    // and uses the three-argument overload.
    const auto inits = java.callsTo("initPlatformAdpters");
    ASSERT_EQ(inits.size(), 2u);
    EXPECT_EQ(inits[0].method.signature, "(ILjava/lang/String;)V");
    EXPECT_EQ(inits[1].arguments, (std::vector<platform::JavaValue>{int32_t{2}, "app-2", "x"}));
    // The interval is 30 although the configuration gives a bci of 20.
    EXPECT_EQ(facade()->getBannerRefreshInterval(), 30);
    EXPECT_EQ(facade()->getRequestTimeout(), 45);
    EXPECT_NE(facade()->banner->getCurrentPage(), nullptr);
    EXPECT_NE(interstitials()->getPage("Before"), nullptr);
    EXPECT_EQ(interstitials()->getPage("Before")->getPools().count("kestrow"), 1u) << "interstitials are active";
    EXPECT_NE(videos()->getPage("Video1"), nullptr);
    strings preloaded;
    // "house" is also on the Before page but is missing from the list: the in-house adapter loads
    // without a Java preload.
    for (const auto& call : java.callsTo("preload")) preloaded.push_back(call.arguments[0].asText());
    EXPECT_EQ(preloaded, (strings{"ban", "int"}))
        << "the banner and every interstitial page load; the level-gated page refuses, videos wait";
}

// A disabled SDK must still run the close callback, or a game that waits for it would hang. The
// counter keeps the cases apart: each close adds 1, while a wrongly given reward would add 10 and
// miss the expected 2.
TEST_F(AdManagersTest, WithTheAdSdkOffInitReadsNothingAndEveryPageAnswersSoundly) {
    ad::AdUtils::destroyInstance();
    writeFile("app.txt", "[ad]\nisUseAdSdk=0\n");
    // Dropping the configuration object makes it read app.txt again; this has to happen after the
    // file is written and before init() asks for the setting.
    KestrowAppConfig::destroyInstance();
    facade()->init();
    EXPECT_EQ(interstitials()->getPage("Before"), nullptr);
    EXPECT_FALSE(interstitials()->isReady("Before"));
    int closed = 0;
    interstitials()->show("Before", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(interstitials()->isShowing());
    EXPECT_FALSE(facade()->getAdShowing());
    EXPECT_FALSE(videos()->hasVideo("Video1"));
    videos()->showVideo("Video1", [&] { closed += 10; }, [&] { ++closed; });
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(facade()->getAdShowingVideo());
}

// Follows one interstitial from load to reload. The add of 100 would expose a callback from the
// refused second show, as closed must be exactly 1 at the end.
TEST_F(AdManagersTest, AnInterstitialShowsClosesAndLoadsAgain) {
    loaded("int");
    ASSERT_TRUE(interstitials()->isReady("Before"));
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "Unknown");
    int closed = 0;
    interstitials()->show("Before", [&] { ++closed; });
    EXPECT_TRUE(facade()->getAdShowing());
    interstitials()->show("Before", [&] { closed += 100; });  // refused, never called back
    // Leaves time for the show to be reported, as nothing in this test calls onAdShow by hand.
    runSeconds(0.2);
    EXPECT_EQ(delegate.opened, 1);
    // Cleared here so that the preload counted below can only come from the close.
    java.clearCalls();
    ad::AdJniHelper::onAdClosed("int");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(facade()->getAdShowing());
    EXPECT_EQ(delegate.closed, 1);
    // The name outlives the show: the close clears the showing flag but leaves the page name.
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "Before");
    EXPECT_EQ(java.callsTo("preload").size(), 1u) << "the page loads again";
    EXPECT_GT(ad::AdGlobalData::getInstance()->getLastInstersitialAdShowTime(), 0);
}

// The ad is loaded, so it is the level check that refuses. The caller still gets its close
// callback, during the call to show itself.
TEST_F(AdManagersTest, AShowOfAPageWhoseChainFailsEndsAtOnce) {
    loaded("gated");
    int closed = 0;
    interstitials()->show("Gated", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(interstitials()->isShowing());
    EXPECT_FALSE(facade()->getAdShowing());
}

// Four seconds is not enough: 4.0 leaves the count at 0 and 5.0 raises it to 1. The counter adds
// up over both rounds, so the expected value is a running total and the order of the two pairs
// matters.
TEST_F(AdManagersTest, AClickCountsAsValidWhenTheAdStaysOpenMoreThanFourSeconds) {
    for (const auto& [seconds, valid] : {std::pair{4.0, 0}, std::pair{5.0, 1}}) {
        loaded("int");
        interstitials()->show("Before", nullptr);
        ad::AdJniHelper::onAdShow("int");
        ad::AdJniHelper::onAdClicked("int");
        // The wall clock is set to an absolute time, so the ad's open time is added to the present
        // second; fractions are cut off by the cast.
        setWallSeconds(KestrowTool::getCurTimeSec() + static_cast<int>(seconds));
        ad::AdJniHelper::onAdClosed("int");
        EXPECT_EQ(KestrowFile::getInstance()->getTotalInterstitialAdValidClickNum(), valid) << seconds;
    }
    // Both rounds count as clicks, but just the second as a valid one. The "int" unit belongs to
    // admob, so that platform's counter moves too.
    EXPECT_EQ(KestrowFile::getInstance()->getTotalInterstitialAdClickNum(), 2);
    EXPECT_EQ(KestrowFile::getInstance()->getTotalInterstitialAdValidClickNum_admob(), 1);
}

// The reward already clears the showing flag, and the close that follows must still reach its
// callback. A second show during the first gets neither callback, unlike a page refused by its
// chain, which closes at once.
TEST_F(AdManagersTest, AVideoRewardsThenClosesAndARefusedShowCallsNothing) {
    loaded("vid");
    ASSERT_TRUE(videos()->hasVideo("Video1"));
    strings outcomes;
    videos()->showVideo("Video1", [&] { outcomes.push_back("reward"); }, [&] { outcomes.push_back("close"); });
    videos()->showVideo("Video1", [&] { outcomes.push_back("other"); }, [&] { outcomes.push_back("other"); });
    EXPECT_TRUE(facade()->getAdShowingVideo());
    ad::AdJniHelper::onVideoAdRewardGot("vid");
    EXPECT_FALSE(videos()->isShowing()) << "already clear after the reward";
    ad::AdJniHelper::onAdClosed("vid");
    EXPECT_EQ(outcomes, (strings{"reward", "close"}));
}

// hasVideo looks at loaded ads and leaves the chain aside; showVideo applies the chain. A caller
// can thus see true and then get an immediate close without a reward. The null reward callback is
// allowed.
TEST_F(AdManagersTest, AVideoPageWhoseChainFailsHasAVideoYetClosesAtOnce) {
    loaded("gvid");
    EXPECT_TRUE(videos()->hasVideo("GatedVideo"));
    int closed = 0;
    videos()->showVideo("GatedVideo", nullptr, [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(KestrowFile::getInstance()->getTotalAdShowNum(), 0) << "no statistics counted";
}

// Videos share the valid-click counter with interstitials but leave the plain click counter alone,
// so after this test there are more valid clicks than clicks.
TEST_F(AdManagersTest, AVideoClickCountsAValidClickButNoInterstitialClick) {
    loaded("vid");
    videos()->showVideo("Video1", nullptr, nullptr);
    ad::AdJniHelper::onAdShow("vid");
    ad::AdJniHelper::onAdClicked("vid");
    setWallSeconds(KestrowTool::getCurTimeSec() + 5);
    ad::AdJniHelper::onAdClosed("vid");
    EXPECT_EQ(KestrowFile::getInstance()->getTotalInterstitialAdValidClickNum(), 1);
    EXPECT_EQ(KestrowFile::getInstance()->getTotalInterstitialAdClickNum(), 0);
}

// The reset replaces the interval with 40 s: nothing loads in the first 39.9 s, and one reload
// comes by 40.1 s. Had a 30 s timer from the configuration gone on, it would have ticked inside
// the first stretch.
TEST_F(AdManagersTest, TheBannerRefreshesOnItsTimer) {
    ad::AdUtilsBanner* banner = facade()->banner;
    loaded("ban");
    runSeconds(0.2);
    EXPECT_EQ(banner->getCurrentPage()->getShownAdapter(), adapters()->getAdapter("ban"));
    java.clearCalls();
    banner->resetScheduleAutoRefresh(40.0f);
    runSeconds(39.9);
    EXPECT_TRUE(java.callsTo("preload").empty());
    runSeconds(0.2);
    EXPECT_EQ(java.callsTo("preload").size(), 1u) << "the tick reloads the page";
    // Zero means no timer at all, not a tick on each frame; the 100 s run below covers two and a
    // half of the former intervals.
    banner->resetScheduleAutoRefresh(0.0f);
    EXPECT_TRUE(log.contains("automatic refresh is off"));
    java.clearCalls();
    runSeconds(100.0);
    EXPECT_TRUE(java.callsTo("preload").empty());
}

// The configuration has no bidders, so no bid can have won. The banner then stays a scheduler
// target that is not paused, which keeps its refresh timer running.
TEST_F(AdManagersTest, AtALevelStartWithoutAWinnerOnlyThePriceIsAsked) {
    ad::AdUtilsBanner* banner = facade()->banner;
    banner->onLevelStartDoFacebookBanner();
    EXPECT_TRUE(log.contains("banner::start get bidding price -close bidding"));
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isTargetPaused(banner));
}

// Hiding is undone by the close without a call from the game: both the manager's own flag and the
// page's flag must be true again.
TEST_F(AdManagersTest, AHiddenBannerComesBackWhenAnInterstitialCloses) {
    facade()->banner->visibleHide();
    EXPECT_FALSE(facade()->banner->getCurrentPage()->getisBannerVisible());
    loaded("int");
    interstitials()->show("Before", nullptr);
    ad::AdJniHelper::onAdClosed("int");
    EXPECT_TRUE(facade()->banner->visible);
    EXPECT_TRUE(facade()->banner->getCurrentPage()->getisBannerVisible());
}

// Three returns in a row: one without a background before it, one caused by an ad screen, and a
// plain one. The ad-screen mark holds for a single return, or the third would stay silent as well.
TEST_F(AdManagersTest, TheResumePageShowsShortlyAfterAReturnUnlessAnAdScreenCausedIt) {
    facade()->setOnResumePage("Before");
    loaded("int");
    facade()->onResume();
    runSeconds(1.0);
    EXPECT_FALSE(interstitials()->isShowing()) << "no background before: nothing";

    facade()->onPause();
    ad::AdJniHelper::onPauseGameByAd();
    facade()->onResume();
    runSeconds(1.0);
    EXPECT_FALSE(interstitials()->isShowing()) << "an ad network's screen sent the app away";

    facade()->onPause();
    facade()->onResume();
    // Brackets the delay: 0.25 s is too early, and 0.25 + 0.1 = 0.35 s is past the 0.3 s timer.
    runSeconds(0.25);
    EXPECT_FALSE(interstitials()->isShowing());
    runSeconds(0.1);
    EXPECT_TRUE(interstitials()->isShowing()) << "0.3 s after the return";
    EXPECT_EQ(interstitials()->getCurrentShowingPageName(), "Before");
}

// Asks the scheduler for the timer by its key instead of letting time pass, so the answer is known
// right after the return.
TEST_F(AdManagersTest, AnInHouseAdOnScreenAtTheReturnSchedulesNothing) {
    facade()->onPause();
    ad::AdConditionGameResume::shared()->inHouseAdShowing = true;
    facade()->onResume();
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(ad::AdUtils::kResumeTimerKey, facade()));
}

// Going to the background is refused a preload while an ad is up, and the log line says so. No
// close event is sent here, so it is onResume alone that clears the showing flag.
TEST_F(AdManagersTest, ABackgroundWhileAnAdIsUpPreloadsNothing) {
    loaded("int");
    interstitials()->show("Before", nullptr);
    java.clearCalls();
    facade()->onPause();
    EXPECT_TRUE(java.callsTo("preload").empty());
    EXPECT_TRUE(log.contains("正在展示广告 不请求广告"));
    facade()->onResume();
    EXPECT_FALSE(facade()->getAdShowing()) << "the return clears the flags";
}

// Java events carry just a key, so they can name something that is not there. "nobody" has no
// adapter, and "int" has an adapter but no bidder to take the price. The load error that follows
// does find its adapter, which shows that the ignored events left it working.
TEST_F(AdManagersTest, NativesForUnknownKeysOrMissingBiddersAreIgnored) {
    ad::AdJniHelper::onAdLoaded("nobody");
    ad::AdJniHelper::onPriceReady("int", 3.0f);  // an adapter without a bidder
    ad::AdJniHelper::onAdLoadError("int", false, "no fill");
    EXPECT_EQ(adapters()->getAdapter("int")->getState(), ad::AdAdapter::State_Failed);
    EXPECT_TRUE(log.contains("广告加载失败：int, no fill"));
}

}  // namespace
