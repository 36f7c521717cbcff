#pragma once
// An in-house interstitial position's placement: it rotates through its ads, one step on every
// close of its full-screen ad, skipping ads without a complete creative when asked for one.
// Engine thread only.
#include <cstdint>
#include <string>

#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAd.h"

class KestrowInterstitialAd : public KestrowAd {
public:
    KestrowInterstitialAd() = default;
    explicit KestrowInterstitialAd(const std::string& placementId) : KestrowAd(placementId) {}

    // The resource record of the first complete creative from the current ad on (the rotation
    // stays there), or JSON null after trying every ad once.
    json11::Json getValidAdResData();
    int getCurShowAdIndex() const { return mCurShowAdIndex; }
    void showAd() { KestrowAd::showAd(mCurShowAdIndex); }
    void clickAd() { KestrowAd::clickAd(mCurShowAdIndex); }
    // The next show starts with the following ad.
    void closeAd() override;

private:
    int32_t mCurShowAdIndex = 0;
};
