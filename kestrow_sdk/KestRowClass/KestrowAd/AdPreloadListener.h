#pragma once
// Hears how a load request of an adapter ended. Every operation does nothing by default.
namespace ad {

class AdAdapter;

class AdPreloadListener {
public:
    virtual ~AdPreloadListener() = default;
    virtual void onLoadSuccess(AdAdapter* adapter) { (void)adapter; }
    virtual void onLoadDelay(AdAdapter* adapter) { (void)adapter; }
    virtual void onLoadTimeout(AdAdapter* adapter) { (void)adapter; }
    virtual void onLoadFail(AdAdapter* adapter) { (void)adapter; }
};

}  // namespace ad
