#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"

#include "engine/base/Log.h"

namespace ad {

namespace {
constexpr const char* kTag = "AdUtilsInterstitial";
}

void AdUtilsInterstitial::show(const std::string& pageName, Callback callback) {
    engine::Log::write(engine::LogLevel::Info, kTag, "AdUtilsInterstitial::show");
    // No page has an ad network behind it yet: the attempt ends at once, not shown.
    engine::Log::format(engine::LogLevel::Info, kTag, "AdUtilsInterstitial::load error: no interstitial for %s",
                        pageName.c_str());
    if (callback) callback();
}

void AdUtilsInterstitial::preload(const std::string& pageName) {
    engine::Log::format(engine::LogLevel::Debug, kTag, "AdUtilsInterstitial::preload %s", pageName.c_str());
}

}  // namespace ad
