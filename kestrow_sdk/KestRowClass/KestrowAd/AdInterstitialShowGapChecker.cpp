/*
 * Measures the time since the last interstitial closed against a gap given in seconds and kept in
 * milliseconds.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdInterstitialShowGapChecker.h"

#include <new>

#include "engine/base/Clock.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdGlobalData.h"

namespace ad {

AdInterstitialShowGapChecker* AdInterstitialShowGapChecker::create(int32_t seconds) {
    auto* checker = new (std::nothrow) AdInterstitialShowGapChecker();
    if (!checker) return nullptr;
    checker->init(seconds);
    checker->autorelease();
    return checker;
}

bool AdInterstitialShowGapChecker::check() {
    // With a gap of 30, 29999 ms fails and 30000 passes. Before the first close the stored 0
    // leaves the full clock reading.
    const int64_t sinceClose =
        engine::Clock::millisecondsSinceEpoch() - AdGlobalData::getInstance()->getLastInstersitialAdShowTime();
    return sinceClose >= gapMilliseconds_;
}

}  // namespace ad
