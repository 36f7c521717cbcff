/*
 * Drives one bidding unit through its states: a price is requested, the auction marks it won or
 * lost, a winner loads its ad, and the show returns it to State_Idle for the next round. Price
 * answers and timeouts both end in the stored callback, which lets the page hold an auction. The
 * bidder is itself the listener given to its adapter, so it updates state_ before passing
 * interstitial and video events on. state_ decides which calls are accepted, so its changes come
 * before any outgoing call.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidder.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterBanner.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPlatformUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {
// Names the timeout timer, so that an arriving price can cancel it.
constexpr const char* kPriceTimeoutKey = "AdBidder_queryPriceTimeOutChecker";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

AdBidder::AdBidder(AdAdapter* adapter) : adapter_(adapter) {}

AdBidder* AdBidder::create(AdAdapter* adapter) {
    auto* bidder = new (std::nothrow) AdBidder(adapter);
    if (bidder) bidder->autorelease();
    return bidder;
}

// The adapter may outlive the bidder and would keep pointers to it. Each listener base has its own
// address inside the object, so each is forgotten through its own cast.
AdBidder::~AdBidder() {
    scheduler()->unscheduleAllForTarget(this);
    if (!adapter_) return;
    adapter_->forgetListener(static_cast<AdPreloadListener*>(this));
    adapter_->forgetListener(static_cast<AdIntersitialShowListener*>(this));
    adapter_->forgetListener(static_cast<AdVideoShowListener*>(this));
    if (auto* banner = dynamic_cast<AdAdapterBanner*>(adapter_.get())) {
        banner->forgetListener(static_cast<AdBannerShowListener*>(this));
    }
}

// --- price ------------------------------------------------------------------------------------------

void AdBidder::requestPrice(Callback callback) {
    // A refused request drops the new callback without calling it. Idle, lost and already asking
    // bidders go on.
    if (state_ == State_PriceReady || state_ == State_Won || state_ == State_Loading || state_ == State_Loaded) {
        return;
    }
    // Callback, state and timer are set before the query goes out, so an answer that arrives
    // during the call finds them in place.
    priceCallback_ = std::move(callback);
    state_ = State_PriceAsked;
    scheduler()->scheduleOnce([this](float elapsed) { queryPriceTimeOutCheckCallback(elapsed); }, this,
                              kPriceTimeoutSeconds, false, kPriceTimeoutKey);
    AdPlatformUtils::bidQueryPrice(adapter_ ? adapter_->getAdId() : "");
}

void AdBidder::callPriceCallback() {
    if (!priceCallback_) return;
    // The callback runs an auction and may lead to a release of this bidder; the reference keeps
    // it alive until the call returns.
    engine::RefPtr<AdBidder> keep(this);
    // Calling a copy matters because the callback may ask for a price again, which would overwrite
    // priceCallback_ while it is running.
    Callback callback = priceCallback_;  // stays stored after the call
    callback();
}

void AdBidder::nativeCallbackOnPriceReady(float price) {
    scheduler()->unschedule(kPriceTimeoutKey, this);
    // State and price are set before the callback, since the auction reads both. A price that
    // comes after the timeout is still taken and calls the stored callback a second time.
    state_ = State_PriceReady;
    bidPrice_ = price;
    callPriceCallback();
}

void AdBidder::queryPriceTimeOutCheckCallback(float) {
    // A timeout counts as no bid. The old bidPrice_ remains, but the price lists skip idle
    // bidders, and the callback still runs so that the auction can go on without this one.
    state_ = State_Idle;
    scheduler()->unschedule(kPriceTimeoutKey, this);
    callPriceCallback();
}

void AdBidder::notifyWin() {
    // Acts only on a fresh price, so repeating the call sends no second notice.
    if (state_ != State_PriceReady) return;
    state_ = State_Won;
    AdPlatformUtils::bidNotifyWin(adapter_->getAdId());
}

void AdBidder::notifyLoss() {
    if (state_ != State_PriceReady) return;
    // Unlike a won bidder, a lost one may be asked for a price again at once.
    state_ = State_Lost;
    AdPlatformUtils::bidNotifyLoss(adapter_->getAdId());
}

// --- the won ad -------------------------------------------------------------------------------------

void AdBidder::preloadAd() {
    // Set before the load starts, so a result reported during the call is not overwritten. While
    // it lasts, the page holds no auction.
    state_ = State_Loading;
    if (adapter_) adapter_->preload(this);
}

void AdBidder::showAd(AdIntersitialShowListener* listener) {
    // The listener is not owned and has to stay valid for as long as events can arrive.
    intersitialListener_ = listener;
    if (adapter_) adapter_->show(this);
}

void AdBidder::showVideo(AdVideoShowListener* listener) {
    videoListener_ = listener;
    if (adapter_) adapter_->showVideo(static_cast<AdVideoShowListener*>(this));
}

void AdBidder::showBanner() {
    if (auto* banner = dynamic_cast<AdAdapterBanner*>(adapter_.get())) banner->showBanner(this);
}

// --- listener operations ----------------------------------------------------------------------------

void AdBidder::onLoadSuccess(AdAdapter*) { state_ = State_Loaded; }
// A delay, timeout or failure takes the bidder out of the price lists and lets it be asked again.
// A success reported after a delay still makes it loaded.
void AdBidder::onLoadDelay(AdAdapter*) { state_ = State_Idle; }
void AdBidder::onLoadTimeout(AdAdapter*) { state_ = State_Idle; }
void AdBidder::onLoadFail(AdAdapter*) { state_ = State_Idle; }

void AdBidder::onBannerAdShown(AdAdapter* adapter) {
    // Has to come before the new price request below, because requestPrice refuses a bidder that
    // is still loaded.
    state_ = State_Idle;
    if (adapter && adapter->getAdType() == AdType_Banner_Facebook_Bid) {
        KestrowTool::AdLog("banner::start get bidding price -show callback");
        const float average = LevelActionStatistics::getInstance()->getLastLevelAverageTime(5);
        // Showing one bidding banner starts the price round for the next, with the average level
        // time as the span over which bids are valued.
        if (AdUtilsBanner* banner = AdUtils::shared()->banner) banner->startGetBiddingPrice(static_cast<int>(average));
    }
}

void AdBidder::onBannerAdShowFailed(const std::string&) { state_ = State_Idle; }
void AdBidder::onBannerAdClicked(AdAdapter*) { state_ = State_Idle; }

// The shown ad is used up, so the bidder is free again before the listener hears of it and can
// already be asked for a price from there.
void AdBidder::onIntersitialAdShown(AdAdapter* adapter) {
    state_ = State_Idle;
    if (intersitialListener_) intersitialListener_->onIntersitialAdShown(adapter);
}

void AdBidder::onIntersitialAdShowFailed(const std::string& message) {
    state_ = State_Idle;
    if (intersitialListener_) intersitialListener_->onIntersitialAdShowFailed(message);
}

// The listener stays set after the close, until the next showAd replaces it.
void AdBidder::onIntersitialAdClosed(AdAdapter* adapter) {
    state_ = State_Idle;
    if (intersitialListener_) intersitialListener_->onIntersitialAdClosed(adapter);
}

void AdBidder::onIntersitialAdClicked(AdAdapter* adapter) {
    state_ = State_Idle;
    if (intersitialListener_) intersitialListener_->onIntersitialAdClicked(adapter);
}

// Video events follow the same pattern through videoListener_, which may be null.
void AdBidder::onVideoAdShown(AdAdapter* adapter) {
    state_ = State_Idle;
    if (videoListener_) videoListener_->onVideoAdShown(adapter);
}

void AdBidder::onVideoAdRewardGot(AdAdapter* adapter) {
    state_ = State_Idle;
    if (videoListener_) videoListener_->onVideoAdRewardGot(adapter);
}

void AdBidder::onVideoAdRewardCanceled(AdAdapter* adapter) {
    state_ = State_Idle;
    if (videoListener_) videoListener_->onVideoAdRewardCanceled(adapter);
}

void AdBidder::onVideoAdClosed(AdAdapter* adapter) {
    state_ = State_Idle;
    if (videoListener_) videoListener_->onVideoAdClosed(adapter);
}

// Like the other video events, a click goes to the listener of the latest showVideo call, even
// after a close.
void AdBidder::onVideoAdClicked(AdAdapter* adapter) {
    state_ = State_Idle;
    if (videoListener_) videoListener_->onVideoAdClicked(adapter);
}

}  // namespace ad
