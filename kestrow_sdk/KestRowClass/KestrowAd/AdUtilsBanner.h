#pragma once
// The banner manager of the ad mediation: keeps the banner page "banner" of the "banners"
// section, reloads it on a repeating timer so that the banner refreshes, shows and hides it for
// the rest of the system, and runs the bidding-banner rule: at each level start a winning bidder's
// banner goes up in place of the pool banner and the refresh pauses until it closes. Without a
// page "banner" only the visible flag changes. Engine thread only.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBannerPage.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBannerShowListener.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdCheckChain.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPoolItem.h"

namespace ad {

class AdSectionReader;

class AdUtilsBanner : public engine::Ref, public AdBannerShowListener {
public:
    static constexpr const char* kRefreshTimerKey = "adutils_banner_auto_check_refresh";
    static constexpr int kBiddingBannerMinSeconds = 30;

    static AdUtilsBanner* create();
    ~AdUtilsBanner() override;

    // Reads the "banners" section with the refresh interval, then loads and asks for bids.
    void init(const json11::Json& section, int refreshSeconds);
    void init(const json11::Json& section, int refreshSeconds, AdSectionReader& reader);

    // Whether the rest of the system wants the banner on screen (true at creation).
    bool visible = true;

    void preload();
    // Restarts the refresh timer; an interval that is not a finite number above 0 turns
    // automatic refresh off, with a log line.
    void resetScheduleAutoRefresh(float seconds);
    void visibleShow();
    void visibleHide();
    bool isVisible() const { return visible; }
    void startGetBiddingPrice(int seconds);
    bool getBiddingIsReady() const;
    void showBiddingBanner();
    void onCloseBiddingBanner();
    void onLevelStartDoFacebookBanner();
    void showBanner();
    void updateAutoRefresh();
    bool getIsBannerVisible() const;
    int getBannerRefreshTime() const { return refreshSeconds_; }
    std::vector<engine::RefPtr<AdPoolItem>> getAllPoolMap() const { return sortedItems_; }
    AdBannerPage* getCurrentPage() const { return currentPage_.get(); }

private:
    AdUtilsBanner() = default;

    bool biddingBannerMayChange() const;

    engine::RefPtr<AdCheckChain> chain_;
    AdAdapter* shownAdapter_ = nullptr;  // not held: the adapter registry holds it
    engine::RefPtr<AdBannerPage> currentPage_;
    std::vector<engine::RefPtr<AdPoolItem>> allItems_;
    std::vector<engine::RefPtr<AdPoolItem>> sortedItems_;
    int refreshSeconds_ = 50;
};

}  // namespace ad
