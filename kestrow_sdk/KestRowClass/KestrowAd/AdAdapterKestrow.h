#pragma once
// An in-house interstitial position as an ad unit: it loads by asking the position whether a
// complete creative is on the device, and shows by opening the in-house full-screen layer. The
// Java side is never involved. Engine thread only.
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapter.h"

namespace ad {

class AdAdapterKestrow : public AdAdapter {
public:
    bool isReady() override { return ready_; }
    // Answers at once: loaded when the position has a complete creative, else "Kestrow No Fill".
    void preload(AdPreloadListener* listener) override;
    using AdAdapter::preload;
    void show(AdIntersitialShowListener* listener) override;
    using AdAdapter::show;

    bool isHasAd() const;

private:
    friend class AdAdapter;
    AdAdapterKestrow() = default;

    bool ready_ = false;
};

}  // namespace ad
