#pragma once
// The single entry point of the ad mediation. It holds the format managers, which callers use
// directly: `ad::AdUtils::shared()->interstitial->show("Before", ...)`. Engine thread only.
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include <string>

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
};

}  // namespace ad
