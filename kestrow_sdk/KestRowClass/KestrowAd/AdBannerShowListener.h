#pragma once
// Hears what became of a banner show. Every operation does nothing by default.
#include <string>

namespace ad {

class AdAdapter;

class AdBannerShowListener {
public:
    virtual ~AdBannerShowListener() = default;
    virtual void onBannerAdShown(AdAdapter* adapter) { (void)adapter; }
    virtual void onBannerAdShowFailed(const std::string& message) { (void)message; }
    virtual void onBannerAdClicked(AdAdapter* adapter) { (void)adapter; }
};

}  // namespace ad
