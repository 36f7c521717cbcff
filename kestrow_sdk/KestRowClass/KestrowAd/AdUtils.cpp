#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace ad {

namespace {
engine::RefPtr<AdUtils>& instance() {
    static engine::RefPtr<AdUtils> facade;
    return facade;
}
}  // namespace

AdUtils::AdUtils()
    : videoHeld_(AdUtilsVideo::create()),
      interstitialHeld_(AdUtilsInterstitial::create()),
      bannerHeld_(AdUtilsBanner::create()) {
    video = videoHeld_.get();
    interstitial = interstitialHeld_.get();
    banner = bannerHeld_.get();
}

AdUtils* AdUtils::shared() {
    engine::RefPtr<AdUtils>& facade = instance();
    if (!facade) {
        auto* created = new AdUtils();
        facade = created;
        created->release();  // the holder keeps the only reference
    }
    return facade.get();
}

void AdUtils::destroyInstance() { instance() = nullptr; }

}  // namespace ad
