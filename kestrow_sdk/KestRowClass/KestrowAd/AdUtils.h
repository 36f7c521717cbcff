#pragma once
// The ad mediation facade: the one entry point through which the game reaches the rewarded-video
// and interstitial managers. So far it only holds the managers; reading the ad configuration,
// the pools and the background and foreground handling come with the mediation itself.
// Engine thread only.
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsVideo.h"

namespace ad {

class AdUtils : public engine::Ref {
public:
    // The facade, made with its managers (video first, then interstitial) on first use.
    static AdUtils* shared();

    // The managers; callers use them directly.
    engine::RefPtr<AdUtilsVideo> video;
    engine::RefPtr<AdUtilsInterstitial> interstitial;

private:
    AdUtils();
};

}  // namespace ad
