#pragma once
// The single entry point of the ad mediation. It holds the format managers, which callers use
// directly: `ad::AdUtils::shared()->interstitial->show("Before", ...)`. Engine thread only.
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include <string>

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsBanner.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsVideo.h"

namespace ad {

class AdUtils : public engine::Ref {
public:
    // Created on first use with its managers.
    static AdUtils* shared();
    // Tests: drops the facade and its managers; the next shared() starts afresh.
    static void destroyInstance();

    // Starts the mediation from the "ad" configuration.
    void init() { initialised_ = true; }
    bool isInitialised() const { return initialised_; }
    // The app's background and foreground.
    void onPause() {}
    void onResume() {}
    // The interstitial page shown when the app returns to the foreground.
    void setOnResumePage(const std::string& page) { onResumePage_ = page; }
    const std::string& getOnResumePage() const { return onResumePage_; }

    // Whether a rewarded video is on screen now.
    void setAdShowingVideo(bool showing) { adShowingVideo_ = showing; }
    bool getAdShowingVideo() const { return adShowingVideo_; }

    // Whether a full-screen ad is on screen now.
    void setAdShowing(bool showing) { adShowing_ = showing; }
    bool getAdShowing() const { return adShowing_; }
    // Seconds between an interstitial's close and the next show ("global" "showGap").
    void setShowGap(int seconds) { showGap_ = seconds; }
    int getShowGap() const { return showGap_; }
    // Seconds between banner refreshes ("global" "bci", never below 30).
    int getBannerRefreshInterval() const { return bannerRefreshInterval_; }
    // "global" "request_time_out": stored only.
    int getRequestTimeout() const { return requestTimeout_; }
    // Reads the "global" object of the "ad" configuration; a missing or wrong-typed member
    // reads as 0, an absent "request_time_out" keeps the stored value.
    void readGlobal(const json11::Json& global);

    // Whether in-house ads and interstitials are active (both stay true in this game).
    void setKestrowAdActivate(bool active) { kestrowAdActive_ = active; }
    bool isKestrowAdActivate() const { return kestrowAdActive_; }
    void setInterstitialAdActivate(bool active) { interstitialsActive_ = active; }
    bool isInterstitialAdActivate() const { return interstitialsActive_; }
    void setAppOpenAdsShowed(bool showed) { appOpenAdsShowed_ = showed; }
    bool isAppOpenAdsShowed() const { return appOpenAdsShowed_; }
    void setAppOpenAdsShowing(bool showing) { appOpenAdsShowing_ = showing; }
    bool isAppOpenAdsShowing() const { return appOpenAdsShowing_; }

    AdUtilsVideo* video = nullptr;
    AdUtilsInterstitial* interstitial = nullptr;
    AdUtilsBanner* banner = nullptr;

private:
    AdUtils();

    engine::RefPtr<AdUtilsVideo> videoHeld_;
    engine::RefPtr<AdUtilsInterstitial> interstitialHeld_;
    engine::RefPtr<AdUtilsBanner> bannerHeld_;
    bool initialised_ = false;
    bool adShowing_ = false;
    bool adShowingVideo_ = false;
    std::string onResumePage_;
    int showGap_ = 5;
    int bannerRefreshInterval_ = 50;
    int requestTimeout_ = 45;
    bool appOpenAdsShowed_ = false;
    bool appOpenAdsShowing_ = false;
    bool kestrowAdActive_ = true;
    bool interstitialsActive_ = true;
};

}  // namespace ad
