#pragma once
// Whether returning to the foreground may show an interstitial: not when an ad network's own
// screen sent the app to the background, nor while an in-house full-screen ad is up.
// Engine thread only.
#include "engine/base/Ref.h"

namespace ad {

class AdConditionGameResume : public engine::Ref {
public:
    static AdConditionGameResume* shared();
    // Tests: the next shared() starts afresh.
    static void destroyInstance();

    void setOnPauseState(bool seen) { pauseSeen_ = seen; }
    bool getOnPauseState() const { return pauseSeen_; }
    // Back in the foreground: the next return may show again.
    void onResume();
    // An ad network's screen paused the game: the next return shows nothing.
    void resumeBySdk();
    bool isResumeCanShow() const;

    // Written directly by the in-house layers and adapter, cleared by the managers on a close.
    bool inHouseAdShowing = false;

private:
    AdConditionGameResume() = default;

    bool allowed_ = true;
    bool pauseSeen_ = false;
};

}  // namespace ad
