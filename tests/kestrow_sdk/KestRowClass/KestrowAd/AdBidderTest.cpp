/*
 * Takes bidders through price request, win or loss, load and show, and checks the state after each
 * step. Prices come from a scripted fake network or straight through nativeCallbackOnPriceReady.
 * The bidder stores one callback per accepted request and runs it on an answer as well as on a
 * time-out. For loading and showing it relies on its adapter, listens to that adapter's events and
 * turns them into its own states.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestFixture.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterBanner.h"

namespace {

using ad::AdBidder;

class AdBidderTest : public adtest::AdTest {
protected:
    AdBidder* bidder(int showType, const std::string& name, const std::string& adKey) {
        return bidders()->getOrCreateAdapter(showType, name, adKey);
    }
    // The delay counts from the price request. With answers false no price ever comes, and the
    // test can supply one by hand.
    static adfake::AdScript pricing(float delay, float price, bool answers = true) {
        adfake::AdScript script;
        script.priceDelay = delay;
        script.price = price;
        script.answersPrice = answers;
        return script;
    }
};

TEST_F(AdBidderTest, APriceWithinFourSecondsIsKeptAndReportedOnce) {
    network().script("fb-bid", pricing(1.0f, 1.25f));
    AdBidder* fb = bidder(ad::AdShowType_Interstitial, "facebook", "fb-bid");
    int called = 0;
    fb->requestPrice([&] { ++called; });
    EXPECT_EQ(fb->getState(), AdBidder::State_PriceAsked);
    // The query goes out inside requestPrice, before any time has run.
    ASSERT_EQ(java.callsTo("bidQueryPrice").size(), 1u);
    EXPECT_EQ(java.callsTo("bidQueryPrice")[0].arguments[0].asText(), "fb-bid");
    // Ten seconds pass both the answer at 1 s and the limit at 4 s, so a time-out left running
    // would raise the count to 2.
    runSeconds(10.0);
    EXPECT_EQ(fb->getState(), AdBidder::State_PriceReady);
    EXPECT_FLOAT_EQ(fb->getBidPrice(), 1.25f);
    EXPECT_EQ(called, 1) << "no time-out after the answer";
}

TEST_F(AdBidderTest, WithoutAPriceTheBidderGoesIdleAfterFourSecondsAndALateAnswerCountsAgain) {
    // Six seconds is past the limit: the callback runs at 4 s for the time-out and again at 6 s
    // for the price, so a caller must cope with two calls for one request.
    network().script("fb-bid", pricing(6.0f, 0.5f));
    AdBidder* fb = bidder(ad::AdShowType_Video, "facebook", "fb-bid");
    int called = 0;
    fb->requestPrice([&] { ++called; });
    runSeconds(3.9);
    EXPECT_EQ(called, 0);
    runSeconds(0.1);
    EXPECT_EQ(fb->getState(), AdBidder::State_Idle);
    EXPECT_EQ(called, 1);
    runSeconds(2.0);
    EXPECT_EQ(fb->getState(), AdBidder::State_PriceReady);
    EXPECT_EQ(called, 2);
}

TEST_F(AdBidderTest, RequestsWhileReadyWonOrLoadedAreIgnoredAndKeepTheOldCallback) {
    network().script("fb-bid", pricing(0.5f, 2.0f));
    AdBidder* fb = bidder(ad::AdShowType_Interstitial, "facebook", "fb-bid");
    std::vector<std::string> calls;
    fb->requestPrice([&] { calls.push_back("first"); });
    runSeconds(1.0);
    // From here the bidder moves from ready through won to loaded; the script sets just the price
    // fields, so the load uses the defaults.
    fb->notifyWin();
    fb->preloadAd();
    runSeconds(2.0);
    ASSERT_EQ(fb->getState(), AdBidder::State_Loaded);
    fb->requestPrice([&] { calls.push_back("second"); });
    EXPECT_EQ(fb->getState(), AdBidder::State_Loaded);
    // A price delivered directly still runs the stored callback, which shows that the ignored
    // request did not replace it.
    fb->nativeCallbackOnPriceReady(3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"})) << "the stored callback is still the first";
}

TEST_F(AdBidderTest, WinAndLossReachTheJavaSideOnlyFromAReadyPrice) {
    adfake::AdScript silent = pricing(0.0f, 0.0f, false);
    network().setDefaultScript(silent);
    AdBidder* fb = bidder(ad::AdShowType_Interstitial, "facebook", "fb-bid");
    // A request may come without a callback; the price delivered below is then kept with nothing
    // to run.
    fb->requestPrice(nullptr);
    fb->notifyWin();
    fb->notifyLoss();
    EXPECT_EQ(fb->getState(), AdBidder::State_PriceAsked);
    EXPECT_TRUE(java.callsTo("bidNotifyWin").empty());
    EXPECT_TRUE(java.callsTo("bidNotifyLoss").empty());
    fb->nativeCallbackOnPriceReady(1.0f);
    // The loss takes the bidder out of the ready state, so the win that follows is dropped and
    // does not reach Java.
    fb->notifyLoss();
    fb->notifyWin();
    EXPECT_EQ(fb->getState(), AdBidder::State_Lost);
    EXPECT_EQ(java.callsTo("bidNotifyLoss").size(), 1u);
    EXPECT_TRUE(java.callsTo("bidNotifyWin").empty());
}

TEST_F(AdBidderTest, AWonAdThatLoadsAfterTwelveSecondsGoesLoadingIdleLoaded) {
    adfake::AdScript slow;
    slow.startDelay = 0.5f;
    // 0.5 + 11.5 = 12 s, which is after the adapter's delay report at 10 s but before its time-out
    // at 45 s.
    slow.loadDelay = 11.5f;
    network().setDefaultScript(slow);
    AdBidder* fb = bidder(ad::AdShowType_Interstitial, "facebook", "fb-bid");
    fb->preloadAd();
    EXPECT_EQ(fb->getState(), AdBidder::State_Loading);
    runSeconds(10.0);
    // The delay report sends the bidder to idle although the load goes on; the answer at 12 s then
    // moves it from idle to loaded.
    EXPECT_EQ(fb->getState(), AdBidder::State_Idle);
    runSeconds(2.0);
    EXPECT_EQ(fb->getState(), AdBidder::State_Loaded);
}

TEST_F(AdBidderTest, AShownBiddingBannerAsksForNewPricesAndACriteoBannerShowsNothing) {
    adfake::AdScript banner;
    // The banner is not closed, so the price request logged below comes from the show and not from
    // a close.
    banner.closes = false;
    network().setDefaultScript(banner);
    AdBidder* fb = bidder(ad::AdShowType_Banner, "facebook", "fb-banner");
    AdBidder* criteo = bidder(ad::AdShowType_Banner, "criteo", "criteo-banner");
    ASSERT_NE(dynamic_cast<ad::AdAdapterBanner*>(fb->getAdapter()), nullptr);
    EXPECT_EQ(dynamic_cast<ad::AdAdapterBanner*>(criteo->getAdapter()), nullptr);

    // The Criteo bidder holds a plain adapter, so there is no banner to show and no Java call is
    // made.
    criteo->showBanner();
    EXPECT_TRUE(java.callsTo("show").empty());
    fb->showBanner();
    runSeconds(1.0);
    EXPECT_EQ(fb->getState(), AdBidder::State_Idle);
    EXPECT_TRUE(log.contains("banner::start get bidding price -show callback"));
}

TEST_F(AdBidderTest, AShowPassesTheAdaptersEventsOnAndGoesIdle) {
    struct Listener : ad::AdIntersitialShowListener {
        std::vector<std::string> heard;
        void onIntersitialAdShown(ad::AdAdapter*) override { heard.push_back("shown"); }
        void onIntersitialAdClicked(ad::AdAdapter*) override { heard.push_back("clicked"); }
        void onIntersitialAdClosed(ad::AdAdapter*) override { heard.push_back("closed"); }
    } listener;
    adfake::AdScript script;
    script.clicks = true;
    network().setDefaultScript(script);
    AdBidder* fb = bidder(ad::AdShowType_Interstitial, "facebook", "fb-bid");
    // The price is handed over directly, which puts the bidder in the ready state; ending idle is
    // therefore a real change.
    fb->nativeCallbackOnPriceReady(1.0f);
    fb->showAd(&listener);
    runSeconds(10.0);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"shown", "clicked", "closed"}));
    EXPECT_EQ(fb->getState(), AdBidder::State_Idle);
}

TEST_F(AdBidderTest, ABidderDroppedBeforeItsAdapterLeavesNoListenerBehind) {
    AdBidder* fb = bidder(ad::AdShowType_Interstitial, "facebook", "fb-bid");
    // Keeps the adapter alive after its bidder is gone, so that the pointer the bidder left or
    // cleared can be looked at.
    engine::RefPtr<ad::AdAdapter> adapter = fb->getAdapter();
    // Makes the bidder the adapter's preload listener, with a load under way.
    fb->preloadAd();
    ad::AdBidderFactory::destroyInstance();
    runSeconds(1.0 / 60);  // the frame's pool drain lets the bidder go
    // The bidder has to take itself off the adapter as it goes, or the load answer below would
    // call a dead object.
    EXPECT_EQ(adapter->getPreloadListener(), nullptr);
    runSeconds(5.0);  // the load answer finds no bidder to tell
    EXPECT_EQ(adapter->getState(), ad::AdAdapter::State_Loaded);
}

}  // namespace
