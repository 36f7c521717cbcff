/*
 * Drives banner and in-house adapters from the shared registry through load, show, pause and
 * close. Results are read in three places: the adapter's own state, the ordered events a listener
 * collects, and the calls recorded on the fake Java side. For banners a scripted fake network or a
 * direct SDK callback supplies the answers, and runSeconds moves the timers on. In-house adapters
 * take another path: their creative comes from a position held by KestrowAdController, and the
 * load result arrives inside preload itself.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterBanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestFixture.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterKestrow.h"

namespace {

using ad::AdAdapter;
using ad::AdAdapterBanner;

// One object plays three listener roles, so a single list keeps the order across them. Callbacks
// without an override here, such as onLoadDelay, leave no trace in it.
struct Heard : ad::AdPreloadListener, ad::AdBannerShowListener, ad::AdIntersitialShowListener {
    std::vector<std::string> events;
    void onLoadSuccess(AdAdapter*) override { events.push_back("success"); }
    void onLoadFail(AdAdapter*) override { events.push_back("fail"); }
    void onLoadTimeout(AdAdapter*) override { events.push_back("timeout"); }
    void onBannerAdShown(AdAdapter*) override { events.push_back("banner shown"); }
    void onIntersitialAdShown(AdAdapter*) override { events.push_back("shown"); }
};

class AdAdapterBannerTest : public adtest::AdTest {
protected:
    // The key doubles as the ad id. The cast gives null for a type that the registry does not
    // build as a banner.
    AdAdapterBanner* banner(const std::string& adKey, ad::AdType type = ad::AdType_Banner_Admob) {
        return dynamic_cast<AdAdapterBanner*>(adapters()->getOrCreateAdapter(type, adKey, adKey));
    }
};

TEST_F(AdAdapterBannerTest, ABannerIsReadyWhenLoadedOrPausedAndNotWhileOnScreen) {
    adfake::AdScript script;
    // With no scripted close the banner stays up, so the readiness changes below come from the
    // pause and show calls alone.
    script.closes = false;
    network().setDefaultScript(script);
    AdAdapterBanner* adapter = banner("b");
    ASSERT_NE(adapter, nullptr);
    adapter->preload();
    EXPECT_EQ(adapter->getBannerState(), AdAdapterBanner::Banner_Loading);
    runSeconds(2.0);
    EXPECT_TRUE(adapter->isReady());
    adapter->showBanner(nullptr);
    EXPECT_FALSE(adapter->isReady());
    adapter->pauseBanner();
    EXPECT_TRUE(adapter->isReady());
    adapter->showBanner(nullptr);
    adapter->visibleHide();
    EXPECT_FALSE(adapter->isReady()) << "hidden, not paused: still on screen for the page";
    // One hideBanner comes from pauseBanner and one from visibleHide. Java cannot tell them apart;
    // the difference lies in the adapter's state.
    EXPECT_EQ(java.callsTo("hideBanner").size(), 2u);
    adapter->visibleShow();
    // Three calls bring the banner up, two showBanner and one visibleShow, and they reach Java as
    // two show and one showBanner.
    EXPECT_EQ(java.callsTo("showBanner").size(), 1u);
    EXPECT_EQ(java.callsTo("show").size(), 2u);
}

TEST_F(AdAdapterBannerTest, ABannerPreloadStartsNoCheckersAndKeepsTheListener) {
    adfake::AdScript silent;
    silent.answersLoad = false;
    network().setDefaultScript(silent);
    Heard heard;
    AdAdapterBanner* adapter = banner("b");
    adapter->preload();
    runSeconds(60.0);
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Initialised) << "no time-out without the checkers";
    // The qualified name picks the base class overload that takes a listener and bypasses the
    // banner's own preload.
    adapter->AdAdapter::preload(&heard);
    runSeconds(45.0);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"timeout"})) << "the listener form watches the request";
}

TEST_F(AdAdapterBannerTest, ALoadErrorAndAShowPassThroughToTheBase) {
    Heard heard;
    AdAdapterBanner* adapter = banner("b");
    adapter->AdAdapter::preload(&heard);
    // No time has run since the request, so this direct callback is the first answer it gets.
    adapter->sdkCallbackOnAdLoadError(true, "boom");
    EXPECT_EQ(adapter->getBannerState(), AdAdapterBanner::Banner_LoadFailed);
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Failed);
    // The two calls register the same object in two roles, which is why a single SDK show event is
    // heard twice, banner first.
    adapter->showBanner(&heard);
    adapter->show(&heard);
    adapter->sdkCallbackOnAdShow();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"fail", "banner shown", "shown"}));
}

TEST_F(AdAdapterBannerTest, AClosedBannerEndsTheBiddingBannerEvenForAPoolBanner) {
    AdAdapterBanner* adapter = banner("pool-banner");
    // No bidder exists in this test, yet the close still logs the start of a price request.
    adapter->sdkCallbackOnAdClosed();
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Closed);
    EXPECT_TRUE(log.contains("banner::start get bidding price -close bidding"));
}

TEST_F(AdAdapterBannerTest, ASmaatoBannerIsNeverReadyBeforeTheCountryIsKnown) {
    AdAdapterBanner* adapter = banner("sm", ad::AdType_Banner_Smaato);
    adapter->sdkCallbackOnAdLoaded();
    EXPECT_FALSE(adapter->isReady());
    EXPECT_TRUE(log.contains("AdAdapterBanner::smaato banner isReady:false"));
    // Country and price are both in place before the next check. The earlier load answer still
    // counts, so readiness returns without a new request. The key has no '_', so it is priced
    // under its full name.
    ad::AdWorthUtils::getInstance()->country = "DE";
    ad::AdWorthUtils::getInstance()->setEcpmTable({{"sm", 1.5f}});
    EXPECT_TRUE(adapter->isReady());
}

class AdAdapterKestrowTest : public adtest::AdTest {
protected:
    // The placement id differs from the key, so a test can tell which of the two reached the
    // position.
    ad::AdAdapterKestrow* inHouse(const std::string& adKey) {
        return dynamic_cast<ad::AdAdapterKestrow*>(
            adapters()->getOrCreateAdapter(ad::AdType_Native_Kestrow, adKey, adKey + "-placement"));
    }
};

TEST_F(AdAdapterKestrowTest, ACompleteCreativeLoadsBeforePreloadReturnsAndAShowOpensTheLayer) {
    Heard heard;
    ad::AdAdapterKestrow* adapter = inHouse("house");
    // Making the adapter has already registered a position under its key; here it is only looked
    // up.
    KestrowInterstitialAd* placement = KestrowAdController::getInstance()->getKestrowInterstitialAd("house");
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->getPlacementId(), "house-placement");
    // The index 3 is passed along with the creative and must come back from getOpenedIndex after
    // the show.
    placement->setValidAdResData(parse(R"({"layout": "ad1"})"), 3);
    adapter->preload(&heard);
    // No time has run, so the success was reported before preload returned.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"success"}));
    EXPECT_TRUE(adapter->isReady());
    // 50 s goes past the 45 s time-out, which would add a second event if it were still running.
    runSeconds(50.0);
    EXPECT_EQ(heard.events.size(), 1u) << "the loaded answer cancelled the time-out";
    EXPECT_TRUE(java.callsTo("preload").empty()) << "the Java side is not involved";

    adapter->show(&heard);
    EXPECT_FALSE(adapter->isReady());
    ZelAdLayerController* layers = ZelAdLayerController::getInstance();
    EXPECT_EQ(layers->getOpenedKind(), KestrowAdType_Interstitial);
    EXPECT_EQ(layers->getOpenedPlacement(), placement);
    EXPECT_EQ(layers->getOpenedIndex(), 3);
    EXPECT_EQ(layers->getOpenedAdapter(), adapter);
    EXPECT_TRUE(ad::AdConditionGameResume::shared()->inHouseAdShowing);
    EXPECT_TRUE(java.callsTo("show").empty());
}

TEST_F(AdAdapterKestrowTest, WithoutAPositionOrPositionZeroTheLoadFailsAtOnceWithNoFill) {
    Heard heard;
    ad::AdAdapterKestrow* adapter = inHouse("house");
    adapter->preload(&heard);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"fail"})) << "a position without a complete creative";
    // After the reset neither "house" nor the fallback "0" exists, so this failure comes from a
    // missing position and the first one from a missing creative.
    KestrowAdController::getInstance()->reset();
    adapter->preload(&heard);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"fail", "fail"}));
    EXPECT_FALSE(adapter->isReady());
    EXPECT_TRUE(log.contains("广告加载失败：house, Kestrow No Fill"));

    KestrowAdController::getInstance()->addAdInit("0", "fallback");
    // An empty JSON object with index 0 is enough for the load to succeed; what failed before was
    // having no creative data set.
    KestrowAdController::getInstance()->getKestrowInterstitialAd("0")->setValidAdResData(parse("{}"), 0);
    adapter->preload(&heard);
    EXPECT_EQ(heard.events.back(), "success") << "position \"0\" stands in";
}

}  // namespace
