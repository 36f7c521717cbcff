#pragma once
// A header bidder: one unit of a bidding network that competes on price with a page's pool
// units. It asks the Java side for a price (waiting at most 4 s), is told whether it won or lost,
// loads its ad when it won and shows it through its adapter, passing the adapter's events on to
// whoever asked for the show. Made by the bidder factory and kept by its registry for the life
// of the process. Engine thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapter.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBannerShowListener.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdIntersitialShowListener.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPreloadListener.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdVideoShowListener.h"

namespace ad {

class AdBidder : public engine::Ref,
                 public AdPreloadListener,
                 public AdIntersitialShowListener,
                 public AdVideoShowListener,
                 public AdBannerShowListener {
public:
    using Callback = std::function<void()>;

    enum State : int32_t {
        State_Idle = 1,
        State_PriceAsked = 2,
        State_PriceReady = 3,
        State_Won = 4,
        State_Lost = 5,
        State_Loading = 6,
        State_Loaded = 7,
    };

    static constexpr float kPriceTimeoutSeconds = 4.0f;

    // Autoreleased; null only when memory runs out.
    static AdBidder* create(AdAdapter* adapter);
    ~AdBidder() override;

    // Asks for a price; refused while a price is ready, won, loading or loaded.
    void requestPrice(Callback callback);
    void nativeCallbackOnPriceReady(float price);
    void queryPriceTimeOutCheckCallback(float elapsed);
    void nativeCallbackOnFacebookGotEncryptCPM(const std::string& text) { encryptedCpm_ = text; }
    void notifyWin();
    void notifyLoss();
    void preloadAd();
    void showAd(AdIntersitialShowListener* listener);
    void showVideo(AdVideoShowListener* listener);
    // Only a banner adapter shows a banner; a plain one (the Criteo banner bidder) shows nothing.
    void showBanner();

    void onLoadSuccess(AdAdapter* adapter) override;
    void onLoadDelay(AdAdapter* adapter) override;
    void onLoadTimeout(AdAdapter* adapter) override;
    void onLoadFail(AdAdapter* adapter) override;
    void onBannerAdShown(AdAdapter* adapter) override;
    void onBannerAdShowFailed(const std::string& message) override;
    void onBannerAdClicked(AdAdapter* adapter) override;
    void onIntersitialAdShown(AdAdapter* adapter) override;
    void onIntersitialAdShowFailed(const std::string& message) override;
    void onIntersitialAdClosed(AdAdapter* adapter) override;
    void onIntersitialAdClicked(AdAdapter* adapter) override;
    void onVideoAdShown(AdAdapter* adapter) override;
    void onVideoAdRewardGot(AdAdapter* adapter) override;
    void onVideoAdRewardCanceled(AdAdapter* adapter) override;
    void onVideoAdClosed(AdAdapter* adapter) override;
    void onVideoAdClicked(AdAdapter* adapter) override;

    float getBidPrice() const { return bidPrice_; }
    AdAdapter* getAdapter() const { return adapter_.get(); }
    int32_t getState() const { return state_; }
    const std::string& getPriceReferenceAdKey() const { return priceReferenceAdKey_; }
    void setPriceReferenceAdKey(const std::string& adKey) { priceReferenceAdKey_ = adKey; }
    const std::string& getEncryptedCpm() const { return encryptedCpm_; }

private:
    explicit AdBidder(AdAdapter* adapter);

    void callPriceCallback();

    float bidPrice_ = 0.0f;
    // Held, so that the bidder never outlives its adapter.
    engine::RefPtr<AdAdapter> adapter_;
    int32_t state_ = State_Idle;
    std::string priceReferenceAdKey_;
    AdIntersitialShowListener* intersitialListener_ = nullptr;
    AdVideoShowListener* videoListener_ = nullptr;
    Callback priceCallback_;
    std::string encryptedCpm_;
};

}  // namespace ad
