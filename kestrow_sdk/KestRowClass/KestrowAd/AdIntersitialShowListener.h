#pragma once
// Hears what became of an interstitial show. Every operation does nothing by default.
#include <string>

namespace ad {

class AdAdapter;

class AdIntersitialShowListener {
public:
    virtual ~AdIntersitialShowListener() = default;
    virtual void onIntersitialAdShown(AdAdapter* adapter) { (void)adapter; }
    virtual void onIntersitialAdShowFailed(const std::string& message) { (void)message; }
    virtual void onIntersitialAdClosed(AdAdapter* adapter) { (void)adapter; }
    virtual void onIntersitialAdClicked(AdAdapter* adapter) { (void)adapter; }
};

}  // namespace ad
