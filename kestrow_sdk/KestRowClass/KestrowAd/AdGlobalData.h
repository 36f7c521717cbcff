#pragma once
// Process-wide ad timing: when the last interstitial closed (engine milliseconds, 0 before the
// first close, not kept across launches) and when the mediation started.
#include <cstdint>

namespace ad {

class AdGlobalData {
public:
    static AdGlobalData* getInstance();
    // Tests: the next getInstance() starts afresh.
    static void destroyInstance();

    void updateLastInstersitialAdShowTime();
    int64_t getLastInstersitialAdShowTime() const { return lastInterstitialCloseMs_; }
    // Whole wall-clock seconds at the mediation's start.
    void recordLaunchTime();
    int64_t getLaunchTime() const { return launchSeconds_; }

private:
    AdGlobalData() = default;
    int64_t lastInterstitialCloseMs_ = 0;
    int64_t launchSeconds_ = 0;
};

}  // namespace ad
