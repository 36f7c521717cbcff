#pragma once
// Passes when at least the gap has gone by since the last interstitial closed.
#include <cstdint>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdChecker.h"

namespace ad {

class AdInterstitialShowGapChecker : public AdChecker {
public:
    // Autoreleased; null only when memory runs out.
    static AdInterstitialShowGapChecker* create(int32_t seconds);
    void init(int32_t seconds) { gapMilliseconds_ = static_cast<int64_t>(seconds) * 1000; }
    bool check() override;

private:
    AdInterstitialShowGapChecker() = default;
    int64_t gapMilliseconds_ = 0;
};

}  // namespace ad
