#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

#include <algorithm>

#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {
constexpr int kMinimumBannerRefreshSeconds = 30;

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

void AdUtils::readGlobal(const json11::Json& global) {
    if (!global.is_object()) KestrowTool::AdLog("AdUtils: \"global\" is not an object");
    showGap_ = global["showGap"].int_value();
    bannerRefreshInterval_ = std::max(global["bci"].int_value(), kMinimumBannerRefreshSeconds);
    if (global.object_items().count("request_time_out")) requestTimeout_ = global["request_time_out"].int_value();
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
