#pragma once
// How the service layer tells the app about full-screen ads and banners. The app hands one
// delegate to the service facade at start-up; every operation does nothing unless overridden.
// Called on the engine thread.
#include <string>

class KestrowDelegate {
public:
    virtual ~KestrowDelegate() = default;

    // A result text from the Java side's in-house interstitial.
    virtual void kestrowInterstitialAdCallback(const std::string& result) { (void)result; }
    // A full-screen ad (in-house or outside interstitial, or a rewarded video) has appeared.
    virtual void kestrowInterstitialAdOpen() {}
    // That ad has gone.
    virtual void kestrowInterstitialAdClose() {}
    // A banner was shown for the first time.
    virtual void bannerFirstShowCallback() {}
};
