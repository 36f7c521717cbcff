#pragma once
// Hears what became of a rewarded-video show. Every operation does nothing by default.
namespace ad {

class AdAdapter;

class AdVideoShowListener {
public:
    virtual ~AdVideoShowListener() = default;
    virtual void onVideoAdShown(AdAdapter* adapter) { (void)adapter; }
    virtual void onVideoAdRewardGot(AdAdapter* adapter) { (void)adapter; }
    virtual void onVideoAdRewardCanceled(AdAdapter* adapter) { (void)adapter; }
    virtual void onVideoAdClosed(AdAdapter* adapter) { (void)adapter; }
    virtual void onVideoAdClicked(AdAdapter* adapter) { (void)adapter; }
};

}  // namespace ad
