#pragma once
// The banner manager of the ad mediation. Until the banner page is read from the configuration
// there is no page: showing and hiding (which the privacy prompt and the full-screen ads switch)
// only set the visible flag, and the bidding-banner steps ask nobody for a price. Engine thread
// only.
#include "engine/base/Ref.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBannerShowListener.h"

namespace ad {

class AdUtilsBanner : public engine::Ref, public AdBannerShowListener {
public:
    static AdUtilsBanner* create();

    // Whether the rest of the system wants the banner on screen (true at creation).
    bool visible = true;

    void visibleShow();
    void visibleHide();
    bool isVisible() const { return visible; }
    // Asks the page for a new bidding price after the given in-game seconds.
    void startGetBiddingPrice(int seconds);
    // The bidding banner went away: asks for a new price with the recent average level time.
    void onCloseBiddingBanner();

private:
    AdUtilsBanner() = default;
};

}  // namespace ad
