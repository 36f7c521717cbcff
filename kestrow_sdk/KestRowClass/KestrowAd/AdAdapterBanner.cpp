/*
 * Keeps a banner's own state, which isReady reads instead of the load state, and passes requests
 * to the Java side. The overridden reports update that state or tell the banner page, and leave
 * the remaining bookkeeping to the base handlers. A load makes the banner ready, showing it ends
 * that, and pausing it makes it ready again without a new load.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterBanner.h"

#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPlatformUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

AdAdapterBanner::AdAdapterBanner() { KestrowTool::AdLog("AdAdapterBanner"); }

AdAdapterBanner::~AdAdapterBanner() { KestrowTool::AdLog("~AdAdapterBanner"); }

bool AdAdapterBanner::isReady() {
    KestrowTool::AdLog("banner::isReady %s state = %d", adKey_.c_str(), bannerState_);
    if (adType_ == AdType_Banner_Smaato) {
        AdWorthUtils* worth = AdWorthUtils::getInstance();
        if (worth->country.empty() || worth->getEcpmForAdKey(adId_) <= 0.0f) {
            KestrowTool::AdLog("AdAdapterBanner::smaato banner isReady:false");
            return false;
        }
        KestrowTool::AdLog("AdAdapterBanner::smaato banner isReady:true");
    }
    // The base class's 60-minute expiry is not consulted here.
    return bannerState_ == Banner_Loaded || bannerState_ == Banner_Paused;
}

void AdAdapterBanner::preload() {
    bannerState_ = Banner_Loading;
    AdPlatformUtils::preload(adKey_);
}

// The state turns to Banner_Shown with the request, without waiting for the show report. A null
// listener clears the previous one.
void AdAdapterBanner::showBanner(AdBannerShowListener* listener) {
    bannerListener_ = listener;
    AdPlatformUtils::showBanner(adKey_);
    bannerState_ = Banner_Shown;
}

void AdAdapterBanner::visibleShow() { AdPlatformUtils::visibleShowBanner(adKey_); }

void AdAdapterBanner::visibleHide() { AdPlatformUtils::visibleHideBanner(adKey_); }

void AdAdapterBanner::pauseBanner() {
    visibleHide();
    bannerState_ = Banner_Paused;
}

void AdAdapterBanner::sdkCallbackOnAdStartLoading() {
    bannerState_ = Banner_Loading;
    AdAdapter::sdkCallbackOnAdStartLoading();
}

void AdAdapterBanner::sdkCallbackOnAdLoaded() {
    // Set before the base call, so a listener told of the load there already finds Banner_Loaded.
    bannerState_ = Banner_Loaded;
    AdAdapter::sdkCallbackOnAdLoaded();
}

void AdAdapterBanner::sdkCallbackOnAdLoadError(bool flag, const std::string& message) {
    bannerState_ = Banner_LoadFailed;
    AdAdapter::sdkCallbackOnAdLoadError(flag, message);
}

void AdAdapterBanner::sdkCallbackOnAdShow() {
    // The listener may let go of the adapter, and the base handler still needs it afterwards.
    engine::RefPtr<AdAdapter> keep(this);
    if (bannerListener_) bannerListener_->onBannerAdShown(this);
    AdAdapter::sdkCallbackOnAdShow();
}

void AdAdapterBanner::sdkCallbackOnAdClosed() {
    engine::RefPtr<AdAdapter> keep(this);
    AdAdapter::sdkCallbackOnAdClosed();
    if (AdUtilsBanner* banner = AdUtils::shared()->banner) banner->onCloseBiddingBanner();
}

void AdAdapterBanner::forgetListener(const AdBannerShowListener* listener) {
    if (listener && bannerListener_ == listener) bannerListener_ = nullptr;
}

}  // namespace ad
