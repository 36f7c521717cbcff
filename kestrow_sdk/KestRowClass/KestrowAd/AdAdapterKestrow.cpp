/*
 * Serves an in-house interstitial, with loading reduced to a check answered inside preload. The
 * answer goes through the base class's report handlers, as a Java report would, and sets ready_,
 * which isReady returns. show opens the full-screen layer and clears ready_, so the unit is ready
 * again only after another preload finds a creative.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterKestrow.h"

#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdConditionGameResume.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelAdLayerController.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

bool AdAdapterKestrow::isHasAd() const {
    KestrowInterstitialAd* placement = KestrowAdController::getInstance()->getKestrowInterstitialAd(adKey_);
    return placement && !placement->getValidAdResData().is_null();
}

void AdAdapterKestrow::preload(AdPreloadListener* listener) {
    engine::RefPtr<AdAdapter> keep(this);
    // Unlike in the base class, a null listener clears the earlier one.
    preloadListener_ = listener;
    // Either report below cancels this checker before preload returns; no delay checker is
    // started.
    scheduleRequestTimeoutChecker();
    if (isHasAd()) {
        // Set before the report, so a listener that asks isReady gets the new answer.
        ready_ = true;
        sdkCallbackOnAdLoaded();
    } else {
        ready_ = false;
        sdkCallbackOnAdLoadError(false, "Kestrow No Fill");
    }
}

void AdAdapterKestrow::show(AdIntersitialShowListener* listener) {
    intersitialListener_ = listener;
    KestrowInterstitialAd* placement = KestrowAdController::getInstance()->getKestrowInterstitialAd(adKey_);
    if (!placement) {
        // Shown only after a load found a creative; a position that went away since has nothing.
        KestrowTool::AdLog("AdAdapterKestrow::show: no position for %s", adKey_.c_str());
        ready_ = false;
        if (intersitialListener_) intersitialListener_->onIntersitialAdShowFailed("Kestrow No Fill");
        return;
    }
    ZelAdLayerController::getInstance()->openInterstitialAdLayer(KestrowAdType_Interstitial, placement,
                                                                 placement->getCurShowAdIndex(), this);
    if (AdConditionGameResume* condition = AdConditionGameResume::shared()) condition->inHouseAdShowing = true;
    ready_ = false;
}

}  // namespace ad
