/*
 * Follows adapters through request, answer, show and close with time and answers under the test's
 * control. A fake network plays a script, runSeconds fires the load checks at 10 s and 45 s, and
 * setWallSeconds sets the clock that the cool-down and the expiry read. Outcomes are read from the
 * adapter's state, a listener's ordered list and the recorded Java calls. Several tests skip the
 * network and deliver the SDK callback themselves.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTestFixture.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterBanner.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterKestrow.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPlatformUtils.h"

namespace {

using ad::AdAdapter;
using ad::AdType;

// Writes down every event it hears, in order.
struct RecordingListener : ad::AdPreloadListener, ad::AdIntersitialShowListener, ad::AdVideoShowListener {
    // Interstitial and video events share this list; the prefix "video" tells a video's shown and
    // closed from an interstitial's.
    std::vector<std::string> heard;
    void onLoadSuccess(AdAdapter*) override { heard.push_back("success"); }
    void onLoadDelay(AdAdapter*) override { heard.push_back("delay"); }
    void onLoadTimeout(AdAdapter*) override { heard.push_back("timeout"); }
    void onLoadFail(AdAdapter*) override { heard.push_back("fail"); }
    void onIntersitialAdShown(AdAdapter*) override { heard.push_back("shown"); }
    void onIntersitialAdClosed(AdAdapter*) override { heard.push_back("closed"); }
    void onIntersitialAdClicked(AdAdapter*) override { heard.push_back("clicked"); }
    void onVideoAdShown(AdAdapter*) override { heard.push_back("video shown"); }
    void onVideoAdRewardGot(AdAdapter*) override { heard.push_back("reward"); }
    void onVideoAdClosed(AdAdapter*) override { heard.push_back("video closed"); }
};

class AdAdapterTest : public adtest::AdTest {
protected:
    AdAdapter* make(AdType type, const std::string& adKey) { return adapters()->getOrCreateAdapter(type, adKey, adKey); }
    // Splits the wait into a fixed start of 0.5 s and a load delay for the rest, so 12 gives 0.5 +
    // 11.5 and the answer comes 12 s after the request. Values below 0.5 would make the load delay
    // negative.
    static adfake::AdScript answeringAfter(float seconds, bool loads = true) {
        adfake::AdScript script;
        script.startDelay = 0.5f;
        script.loadDelay = seconds - 0.5f;
        script.loads = loads;
        return script;
    }
};

TEST_F(AdAdapterTest, CreationPicksTheClassByTypeAndInitialisesTheUnitOnTheJavaSide) {
    struct Row {
        AdType type;
        bool banner;
        bool inHouse;
    };
    // The Criteo bidding type has Banner in its name but gets the plain adapter, and an unknown
    // type still gets an adapter rather than null.
    for (const Row& row : {Row{ad::AdType_Interstitial_Admob, false, false}, Row{ad::AdType_Banner_Admob, true, false},
                           Row{ad::AdType_Banner_Facebook_Bid, true, false}, Row{ad::AdType_Banner_Criteo_Bid, false, false},
                           Row{ad::AdType_Banner_Smaato, true, false}, Row{ad::AdType_Native_Kestrow, false, true},
                           Row{ad::AdType_Unknown, false, false}}) {
        // Cleared for each row, so that the init count below belongs to one adapter.
        java.clearCalls();
        // The type number makes each key unique. With a repeated key getOrCreateAdapter could hand
        // back the adapter of an earlier row and no init would be seen.
        AdAdapter* adapter = make(row.type, "key" + std::to_string(row.type));
        EXPECT_EQ(dynamic_cast<ad::AdAdapterBanner*>(adapter) != nullptr, row.banner) << row.type;
        EXPECT_EQ(dynamic_cast<ad::AdAdapterKestrow*>(adapter) != nullptr, row.inHouse) << row.type;
        EXPECT_EQ(adapter->getState(), AdAdapter::State_Initialised);
        const auto inits = java.callsTo("init");
        if (row.inHouse) {
            // An in-house unit has no Java counterpart to set up; making it registers a position
            // under its key instead.
            EXPECT_TRUE(inits.empty());
            EXPECT_NE(KestrowAdController::getInstance()->getKestrowInterstitialAd(adapter->getAdKey()), nullptr);
        } else {
            ASSERT_EQ(inits.size(), 1u);
            // The order is id, key, type number, with the type sent as a 32-bit integer.
            EXPECT_EQ(inits[0].arguments, (std::vector<platform::JavaValue>{adapter->getAdId(), adapter->getAdKey(),
                                                                            int32_t{row.type}}));
        }
    }
}

TEST_F(AdAdapterTest, TheSocialNetworksUnitsWaitSixtySecondsAfterAFailureAndOthersNever) {
    network().setDefaultScript(answeringAfter(1.0f, false));
    AdAdapter* facebook = make(ad::AdType_Interstitial_Facebook, "fb");
    AdAdapter* admob = make(ad::AdType_Interstitial_Admob, "am");
    EXPECT_TRUE(facebook->isCanLoad()) << "no failure yet";

    // runSeconds also moves the wall clock: starting at 999, the answer after 1 s puts the failure
    // at exactly 1000.
    setWallSeconds(999);
    facebook->preload();
    admob->preload();
    runSeconds(1.0);
    ASSERT_EQ(facebook->getState(), AdAdapter::State_Failed);
    EXPECT_EQ(facebook->getLastFailureTime(), 1000);

    // 1060 - 1000 = 60 is still held back and 61 is not, so more than sixty seconds must have
    // passed.
    setWallSeconds(1060);
    EXPECT_FALSE(facebook->isCanLoad());
    EXPECT_TRUE(log.contains("Facebook失败冷却未完成：fb [60 --> 60]"));
    EXPECT_TRUE(admob->isCanLoad()) << "only the social network's units are held back";
    setWallSeconds(1061);
    EXPECT_TRUE(facebook->isCanLoad());
}

TEST_F(AdAdapterTest, ALoadExpiresAfterSixtyMinutes) {
    AdAdapter* adapter = make(ad::AdType_Interstitial_Admob, "am");
    // Second 6000 is minute 100, and the load answer within the next two seconds falls in the same
    // minute.
    setWallSeconds(100 * 60);
    adapter->preload();
    runSeconds(2.0);
    ASSERT_EQ(adapter->getLoadedMinute(), 100);
    // Age is counted in whole clock minutes. Second 9599 is minute 159, and 159 - 100 = 59 is
    // still fresh; one second later the minute is 160, the difference is 60 and the load has
    // expired.
    setWallSeconds(159 * 60 + 59);
    EXPECT_TRUE(adapter->isReady());
    setWallSeconds(160 * 60);
    EXPECT_FALSE(adapter->isReady());
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Expired);
}

TEST_F(AdAdapterTest, ALateAnswerIsReportedDelayedThenLoadedAndNoTimeOutFollows) {
    // Twelve seconds lies between the delay check at 10 s and the time-out at 45 s, so both the
    // delay and the success are heard.
    network().setDefaultScript(answeringAfter(12.0f));
    RecordingListener listener;
    AdAdapter* adapter = make(ad::AdType_Interstitial_Admob, "am");
    adapter->preload(&listener);
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Initialised) << "a request leaves the state alone";
    runSeconds(10.0);
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Delayed);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"delay"}));
    runSeconds(2.0);
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Loaded);
    // Runs well past the 45 s mark, to show that the answer stopped the time-out.
    runSeconds(60.0);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"delay", "success"}));
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Loaded);
    // A delay is no failure: it leaves the failure time at 0 and so starts no cool-down.
    EXPECT_EQ(adapter->getLastFailureTime(), 0);
}

TEST_F(AdAdapterTest, WithoutAnAnswerTheLoadTimesOutAfterFortyFiveSeconds) {
    adfake::AdScript silent;
    silent.answersLoad = false;
    network().setDefaultScript(silent);
    RecordingListener listener;
    // A Facebook unit is used because the cool-down checked at the end does not hold back the
    // AdMob unit in the test above.
    AdAdapter* adapter = make(ad::AdType_Interstitial_Facebook, "fb");
    adapter->preload(&listener);
    // Stops just short of 45 s; the next 0.1 s then reaches the time-out exactly.
    runSeconds(44.9);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"delay"}));
    EXPECT_EQ(adapter->getLastFailureTime(), 0);
    runSeconds(0.1);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"delay", "timeout"}));
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Failed);
    EXPECT_EQ(adapter->getLastFailureTime(), KestrowTool::getCurTimeSec());
    EXPECT_FALSE(adapter->isCanLoad()) << "a time-out counts for the cool-down";
}

TEST_F(AdAdapterTest, AJavaClassWithoutPreloadReachesNoNetworkAndTheTimeOutEndsTheLoad) {
    // Takes the method out of the fake Java class, so the call from preload is recorded as missed
    // and no network is asked.
    java.forget({ad::AdPlatformUtils::kClassPath, "preload", "(Ljava/lang/String;)V"});
    RecordingListener listener;
    AdAdapter* adapter = make(ad::AdType_Video_Admob, "v");
    adapter->preload(&listener);
    EXPECT_EQ(java.missedCalls().size(), 1u);
    // The load checks run on the C++ side and do not depend on the Java call having worked, so the
    // listener still gets an ending.
    runSeconds(45.0);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"delay", "timeout"}));
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Failed);
}

TEST_F(AdAdapterTest, AJavaClassWithoutIsReadyAnswersFalse) {
    java.forget({ad::AdPlatformUtils::kClassPath, "isReady", "(Ljava/lang/String;)Z"});
    EXPECT_FALSE(ad::AdPlatformUtils::isReady("am"));
}

TEST_F(AdAdapterTest, ARequestWithoutAListenerKeepsThePreviousOne) {
    RecordingListener first;
    AdAdapter* adapter = make(ad::AdType_Interstitial_Admob, "am");
    adapter->preload(&first);
    runSeconds(2.0);
    // A loaded adapter accepts a new request. This one brings no listener, and its answer goes to
    // the one stored by the first call.
    adapter->preload();
    runSeconds(2.0);
    EXPECT_EQ(first.heard, (std::vector<std::string>{"success", "success"}));
}

TEST_F(AdAdapterTest, AShowReachesTheListenersAndCountsOneDisplayWithTheTypeName) {
    adfake::AdScript script;
    script.clicks = true;
    script.rewards = true;
    network().setDefaultScript(script);
    RecordingListener listener;
    AdAdapter* adapter = make(ad::AdType_Video_Admob, "vid");
    int rewards = 0;
    int closes = 0;
    // The two functions given here stay registered for the next show as well, which is why each of
    // them has run twice by the end.
    adapter->showVideo([&] { ++rewards; }, [&] { ++closes; });
    // The listener arrives after the first show was requested but still hears it, because no event
    // is delivered until time runs. Both shows then overlap: two "video shown" come first,
    // followed by reward and close for each.
    adapter->showVideo(&listener);
    runSeconds(0.1);
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Shown);
    runSeconds(10.0);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"video shown", "video shown", "reward", "video closed",
                                                        "reward", "video closed"}));
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Closed);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(closes, 2);
    std::vector<json11::Json> shows;
    for (const auto& call : java.callsTo("SendGoogleAnalyticsEventLog")) {
        // The first argument is the event number and the second the JSON text. Other analytics
        // events may pass through the same Java method, so they are filtered out.
        if (call.arguments[0].asInt() == zelAnalytics::ANA_EVENT_AD_SHOW) {
            shows.push_back(parse(call.arguments[1].asText()));
        }
    }
    ASSERT_EQ(shows.size(), 2u) << "each show priced and reported once";
    EXPECT_EQ(shows[0]["ad_id"].string_value(), "vid");
    EXPECT_EQ(shows[0]["ad_platform"].string_value(), "AdType_Video_Admob");
    // The script does click the ad, so the zero shows that the adapter's type decides what is
    // counted.
    EXPECT_EQ(KestrowFile::getInstance()->getTotalBannerAdClickNum(), 0) << "not a banner click";
}

TEST_F(AdAdapterTest, AClosedFullScreenAdShowsTheBannerOnlyWhenItWasHidden) {
    network().setDefaultScript(adfake::AdScript());
    AdAdapter* adapter = make(ad::AdType_Interstitial_Admob, "am");
    ad::AdUtilsBanner* banner = ad::AdUtils::shared()->banner;
    // Hidden beforehand, so that the close has something to bring back.
    banner->visibleHide();
    adapter->show();
    runSeconds(6.0);
    EXPECT_TRUE(banner->visible);

    // Set by the test itself, so that its clearing can be put down to the close. The banner is
    // already visible this time and must stay so.
    ad::AdUtils::shared()->setAppOpenAdsShowing(true);
    AdAdapter* open = make(ad::AdType_Interstitial_Admob_Open, "open");
    open->show();
    runSeconds(6.0);
    EXPECT_FALSE(ad::AdUtils::shared()->isAppOpenAdsShowing()) << "an app-open ad's close clears the flag";
    EXPECT_TRUE(banner->visible);
}

TEST_F(AdAdapterTest, ABannerClickIsCountedAsOne) {
    AdAdapter* banner = make(ad::AdType_Banner_Admob, "b");
    AdAdapter* criteo = make(ad::AdType_Banner_Criteo_Bid, "c");
    // The clicks go straight to the SDK callback; no load or show has to come first for a click to
    // count.
    banner->sdkCallbackOnAdClicked();
    criteo->sdkCallbackOnAdClicked();
    EXPECT_EQ(KestrowFile::getInstance()->getTotalBannerAdClickNum(), 1) << "402 is no banner type";
}

TEST_F(AdAdapterTest, ASmaatoUnitWaitsForTheCountryAndAPositiveEcpm) {
    AdAdapter* smaato = make(ad::AdType_Banner_Smaato, "sm_unit");
    EXPECT_FALSE(smaato->isCanLoad());
    EXPECT_TRUE(log.contains("AdAdapter::smaato banner isCanLoad:false"));
    ad::AdWorthUtils::getInstance()->country = "GB";
    EXPECT_FALSE(smaato->isCanLoad()) << "no eCPM yet";
    // The table holds "unit", not "sm_unit": the lookup drops everything up to the first '_'.
    ad::AdWorthUtils::getInstance()->setEcpmTable({{"unit", 0.8f}});
    EXPECT_TRUE(smaato->isCanLoad()) << "the part after the first '_' prices the unit";
    for (float silenced : {-999.0f, 0.0f}) {
        // The full key is passed here and still changes the price that the shortened lookup finds.
        // Zero and negative values both block the load.
        ad::AdWorthUtils::getInstance()->setEcpmForAdKey("sm_unit", silenced);
        EXPECT_FALSE(smaato->isCanLoad()) << silenced;
    }
}

TEST_F(AdAdapterTest, RegisteredCallbacksRunInNameOrderAndMayChangeTheirMap) {
    AdAdapter* adapter = make(ad::AdType_Interstitial_Admob, "am");
    std::vector<std::string> ran;
    adapter->registOnAdLoaded("b", [&] { ran.push_back("b"); });
    // Removing "b" while the callbacks run does not stop it in that round; it takes effect from
    // the next one.
    adapter->registOnAdLoaded("a", [&, adapter] {
        ran.push_back("a");
        adapter->unregistOnAdLoaded("b");
    });
    // The name "a" is taken, so this registration is ignored and the first function stays.
    adapter->registOnAdLoaded("a", [&] { ran.push_back("second a"); });
    adapter->sdkCallbackOnAdLoaded();
    adapter->sdkCallbackOnAdLoaded();
    // The first round gives a, b although b was registered first, and the second gives a alone.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(AdAdapterTest, AForgottenListenerHearsNothingMore) {
    RecordingListener listener;
    AdAdapter* adapter = make(ad::AdType_Interstitial_Admob, "am");
    adapter->preload(&listener);
    // The listener has several base classes, so the cast names the one that preload stored.
    // Forgetting it silences the reports but leaves the load running, and the state still becomes
    // loaded.
    adapter->forgetListener(static_cast<ad::AdPreloadListener*>(&listener));
    runSeconds(2.0);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(adapter->getState(), AdAdapter::State_Loaded);
}

TEST_F(AdAdapterTest, AnAdapterDroppedWithItsRegistryLeavesNoTimerBehind) {
    adfake::AdScript silent;
    silent.answersLoad = false;
    network().setDefaultScript(silent);
    make(ad::AdType_Interstitial_Admob, "am")->preload();
    // Drops the registry, and the adapter with it, while its request is open. The 50 s that follow
    // cover both the 10 s and the 45 s check.
    ad::AdAdapterFactory::destroyInstance();
    runSeconds(50.0);  // the sanitizer build catches a timer that fires on a dead adapter
    // Asks for an existing registry instead of getInstance, to see that nothing has made a new one
    // meanwhile.
    EXPECT_EQ(ad::AdAdapterFactory::existingInstance(), nullptr);
}

}  // namespace
