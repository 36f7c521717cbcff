#pragma once
// The single entry point of the ad mediation. It holds the format managers, which callers use
// directly: `ad::AdUtils::shared()->interstitial->show("Before", ...)`. Engine thread only.
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsVideo.h"

namespace ad {

class AdUtils : public engine::Ref {
public:
    // Created on first use with its managers.
    static AdUtils* shared();
    // Tests: drops the facade and its managers; the next shared() starts afresh.
    static void destroyInstance();

    // Whether a full-screen ad is on screen now.
    void setAdShowing(bool showing) { adShowing_ = showing; }
    bool getAdShowing() const { return adShowing_; }
    // Whether the full-screen ad on screen is a video.
    void setAdShowingVideo(bool showing) { adShowingVideo_ = showing; }
    bool getAdShowingVideo() const { return adShowingVideo_; }
    // Seconds between an interstitial's close and the next show ("global" "showGap").
    void setShowGap(int seconds) { showGap_ = seconds; }
    int getShowGap() const { return showGap_; }

    AdUtilsVideo* video = nullptr;
    AdUtilsInterstitial* interstitial = nullptr;

private:
    AdUtils();

    engine::RefPtr<AdUtilsVideo> videoHeld_;
    engine::RefPtr<AdUtilsInterstitial> interstitialHeld_;
    bool adShowing_ = false;
    bool adShowingVideo_ = false;
    int showGap_ = 5;
};

}  // namespace ad
