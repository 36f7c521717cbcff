#pragma once
// A banner unit: loaded once, then shown, hidden, paused and shown again in place by the banner
// page, with a banner state of its own beside the load state. Engine thread only.
#include <cstdint>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapter.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBannerShowListener.h"

namespace ad {

class AdAdapterBanner : public AdAdapter {
public:
    enum BannerState : int32_t {
        Banner_Created = 0,
        Banner_Loading = 1,
        Banner_Loaded = 2,
        Banner_LoadFailed = 3,
        Banner_Shown = 4,
        Banner_Paused = 5,
    };

    ~AdAdapterBanner() override;

    // Ready when loaded or paused; a banner on screen is not.
    bool isReady() override;
    // Asks the Java side to load, without the request checkers and keeping the preload listener.
    void preload() override;
    using AdAdapter::preload;

    void showBanner(AdBannerShowListener* listener);
    void visibleShow();
    void visibleHide();
    void pauseBanner();

    void sdkCallbackOnAdStartLoading() override;
    void sdkCallbackOnAdLoaded() override;
    void sdkCallbackOnAdLoadError(bool flag, const std::string& message) override;
    void sdkCallbackOnAdShow() override;
    void sdkCallbackOnAdClosed() override;

    void forgetListener(const AdBannerShowListener* listener);
    using AdAdapter::forgetListener;

    int32_t getBannerState() const { return bannerState_; }

private:
    friend class AdAdapter;
    AdAdapterBanner();

    int32_t bannerState_ = Banner_Created;
    AdBannerShowListener* bannerListener_ = nullptr;
};

}  // namespace ad
