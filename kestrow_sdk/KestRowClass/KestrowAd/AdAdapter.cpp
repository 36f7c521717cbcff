/*
 * Asks the Java side to load and show one ad unit and turns its reports into the load state that
 * isReady reads. preload starts two one-shot checkers before it sends the request; a loaded,
 * failed or continue report cancels both, otherwise they mark the request delayed and then failed.
 * Callbacks and listeners are called from the report handlers, which hold a reference to the
 * adapter while that outside code runs. An error or a time-out stores the failure time for the
 * cooldown in isCanLoad, which callers must ask themselves, as preload does not.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapter.h"

#include <new>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterBanner.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterKestrow.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPlatformUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthLogSender.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowAdStatistics.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {

constexpr const char* kDelayCheckerKey = "AdAdapter_requestDelayChecker";
constexpr const char* kTimeoutCheckerKey = "AdAdapter_requestTimeoutChecker";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// Picks the types built as AdAdapterBanner. A banner type missing from this list would become a
// plain AdAdapter, without banner state or showBanner.
bool isBannerAdapterType(AdType type) {
    switch (type) {
        case AdType_Banner_Admob:
        case AdType_Banner_Facebook:
        case AdType_Banner_Facebook_Bid:
        case AdType_Banner_Smaato:
        case AdType_Banner_Applovin: return true;
        default: return false;
    }
}

}  // namespace

AdAdapter::AdAdapter() { KestrowTool::AdLog("AdAdapter"); }

// Both checkers capture a bare this, so one left in the scheduler would run on a freed adapter.
AdAdapter::~AdAdapter() { scheduler()->unscheduleAllForTarget(this); }

AdAdapter* AdAdapter::create(AdType type, const std::string& adKey, const std::string& adId) {
    AdAdapter* adapter = nullptr;
    if (type == AdType_Native_Kestrow) {
        adapter = new (std::nothrow) AdAdapterKestrow();
    } else if (isBannerAdapterType(type)) {
        adapter = new (std::nothrow) AdAdapterBanner();
    } else {
        adapter = new (std::nothrow) AdAdapter();
    }
    if (!adapter) return nullptr;
    // Autoreleased, so a caller that keeps the adapter must retain it. init is virtual and runs
    // after construction, when a subclass override can be reached.
    adapter->autorelease();
    adapter->init(type, adKey, adId);
    return adapter;
}

void AdAdapter::init(AdType type, const std::string& adKey, const std::string& adId) {
    adType_ = type;
    adKey_ = adKey;
    adId_ = adId;
    lastFailureTime_ = 0;
    state_ = State_Initialised;
    if (type == AdType_Native_Kestrow) {
        KestrowAdController::getInstance()->addAdInit(adKey, adId);
    } else {
        AdPlatformUtils::init(adId, adKey, type);
    }
}

// --- permission and readiness ----------------------------------------------------------------------

bool AdAdapter::isCanLoad() {
    if (adType_ == AdType_Banner_Smaato) {
        AdWorthUtils* worth = AdWorthUtils::getInstance();
        // This banner may load only once the country is known and the unit has a price above zero:
        // an eCPM of 0.0 is refused, 0.01 with a country set passes.
        if (worth->country.empty() || worth->getEcpmForAdKey(adId_) <= 0.0f) {
            KestrowTool::AdLog("AdAdapter::smaato banner isCanLoad:false");
            return false;
        }
        KestrowTool::AdLog("AdAdapter::smaato banner isCanLoad:true");
    }
    KestrowTool::AdLog("Checking:失败冷却 %s", adKey_.c_str());
    if (!isAdTypeFacebookAd(adType_)) return true;
    const int32_t now = KestrowTool::getCurTimeSec();
    KestrowTool::AdLog("Facebook失败冷却判断：%s [%d --> %d]", adKey_.c_str(), now, lastFailureTime_);
    // Signed 32-bit difference, wrapping as the stored seconds do.
    const int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(lastFailureTime_));
    // The comparison is strict: after a failure at second 1000, second 1060 gives 60 and is
    // refused, while 1061 gives 61 and passes. Before any failure the stored time is 0, so elapsed
    // is the clock reading itself.
    if (elapsed > kFacebookCooldownSeconds) return true;
    KestrowTool::AdLog("Facebook失败冷却未完成：%s [%d --> %d]", adKey_.c_str(), elapsed, kFacebookCooldownSeconds);
    return false;
}

bool AdAdapter::isReady() {
    if (loadedMinute_ == 0) return state_ == State_Loaded;
    // Age is counted in whole clock minutes: a load at second 7259 is stored as minute 120 and
    // expires at second 10800, minute 180, which is 59 minutes and 1 second later. Expiry is
    // noticed only in this call, so until then getState still gives State_Loaded.
    if (KestrowTool::getCurTimeSec() / 60 - loadedMinute_ >= kExpiryMinutes) {
        state_ = State_Expired;
        return false;
    }
    return state_ == State_Loaded;
}

// --- requests to the Java side ----------------------------------------------------------------------

void AdAdapter::preload(AdPreloadListener* listener) {
    if (listener) preloadListener_ = listener;
    KestrowTool::AdLog("开启请求超时key:%s", adKey_.c_str());
    // Started before the request goes out, so that a report arriving during the call finds the
    // checkers and can cancel them. A load at 12 s moves State_Delayed to State_Loaded and cancels
    // the time-out due at 45 s.
    scheduleRequestDelayChecker();
    scheduleRequestTimeoutChecker();
    AdPlatformUtils::preload(adKey_);
}

void AdAdapter::show(AdIntersitialShowListener* listener) {
    if (listener) intersitialListener_ = listener;
    AdPlatformUtils::show(adKey_);
}

void AdAdapter::showVideo(AdVideoShowListener* listener) {
    if (listener) videoListener_ = listener;
    AdPlatformUtils::showVideo(adKey_);
}

// Replaces both callbacks, so an empty one clears its predecessor. A listener set through the
// other overload stays and is told of this show as well.
void AdAdapter::showVideo(Callback rewardCallback, Callback closeCallback) {
    videoRewardCallback_ = std::move(rewardCallback);
    videoCloseCallback_ = std::move(closeCallback);
    AdPlatformUtils::showVideo(adKey_);
}

void AdAdapter::nativeAdShow() { AdPlatformUtils::nativeAdShow(adKey_); }
void AdAdapter::nativeAdClicked() { AdPlatformUtils::nativeAdClicked(adKey_); }
void AdAdapter::nativeAdClosed() { AdPlatformUtils::nativeAdClosed(adKey_); }
void AdAdapter::nativeAdChoiceClicked() { AdPlatformUtils::nativeAdChoiceClicked(adKey_); }

// --- request checkers -------------------------------------------------------------------------------

void AdAdapter::scheduleRequestDelayChecker() {
    scheduler()->scheduleOnce([this](float elapsed) { requestDelayCheckCallback(elapsed); }, this,
                              kRequestDelaySeconds, false, kDelayCheckerKey);
}

void AdAdapter::unscheduleRequestDelayChecker() { scheduler()->unschedule(kDelayCheckerKey, this); }

void AdAdapter::scheduleRequestTimeoutChecker() {
    scheduler()->scheduleOnce([this](float elapsed) { requestTimeOutCheckCallback(elapsed); }, this,
                              kRequestTimeoutSeconds, false, kTimeoutCheckerKey);
}

void AdAdapter::unscheduleRequestTimeoutChecker() { scheduler()->unschedule(kTimeoutCheckerKey, this); }

void AdAdapter::requestDelayCheckCallback(float) {
    engine::RefPtr<AdAdapter> keep(this);
    // Only a warning: the time-out checker keeps running, so a later report or the time-out still
    // decides the state.
    state_ = State_Delayed;
    runCallbacks(delayedCallbacks_);
    if (preloadListener_) preloadListener_->onLoadDelay(this);
}

// Ends the wait on this side only: nothing here tells the Java side to stop, and a late loaded
// report still sets State_Loaded.
void AdAdapter::requestTimeOutCheckCallback(float) {
    engine::RefPtr<AdAdapter> keep(this);
    state_ = State_Failed;
    // Starts the cooldown: a Facebook unit that times out at second 1045 may load again from
    // second 1106.
    lastFailureTime_ = KestrowTool::getCurTimeSec();
    unscheduleRequestTimeoutChecker();
    nativeAdRequestTimeout();
    runCallbacks(timeoutCallbacks_);
    if (preloadListener_) preloadListener_->onLoadTimeout(this);
}

// --- reports from the Java side ---------------------------------------------------------------------

void AdAdapter::sdkCallbackOnAdStartLoading() {
    engine::RefPtr<AdAdapter> keep(this);
    state_ = State_Loading;
    runCallbacks(startLoadCallbacks_);
}

void AdAdapter::sdkCallbackOnAdLoaded() {
    engine::RefPtr<AdAdapter> keep(this);
    state_ = State_Loaded;
    if (preloadListener_) preloadListener_->onLoadSuccess(this);
    loadedMinute_ = KestrowTool::getCurTimeSec() / 60;
    unscheduleRequestDelayChecker();
    unscheduleRequestTimeoutChecker();
    // Named callbacks run after the listener here and on a load error, but before it on a delay or
    // a time-out.
    runCallbacks(loadedCallbacks_);
    AdWorthLogSender::getInstance()->onAdLoadSuccessed(adId_);
}

void AdAdapter::sdkCallbackOnAdLoadError(bool flag, const std::string& message) {
    engine::RefPtr<AdAdapter> keep(this);
    state_ = State_Failed;
    if (preloadListener_) preloadListener_->onLoadFail(this);
    lastFailureTime_ = KestrowTool::getCurTimeSec();
    KestrowTool::AdLog("广告加载失败：%s, %s", adKey_.c_str(), message.c_str());
    unscheduleRequestDelayChecker();
    unscheduleRequestTimeoutChecker();
    runCallbacks(loadFailedCallbacks_);
    AdWorthLogSender::getInstance()->onAdLoadFailed(adId_, flag, message);
}

// Runs the load-failed callbacks without recording a failure: state_, the failure time and the
// preload listener are left alone, so no cooldown starts.
void AdAdapter::sdkCallbackOnSdkAdContinue() {
    engine::RefPtr<AdAdapter> keep(this);
    KestrowTool::AdLog("广告继续传递：%s", adKey_.c_str());
    unscheduleRequestDelayChecker();
    unscheduleRequestTimeoutChecker();
    runCallbacks(loadFailedCallbacks_);
}

// Changes the state alone: no callback runs and no failure time is stored, so isReady turns false
// without a cooldown.
void AdAdapter::sdkCallbackChangeLoadedState2Failed() {
    state_ = State_Failed;
    KestrowTool::AdLog("视频广告状态被设置为失败: %s", adKey_.c_str());
}

void AdAdapter::sdkCallbackOnAdShow() {
    engine::RefPtr<AdAdapter> keep(this);
    state_ = State_Shown;
    KestrowTool::AdLog("广告展示: %s", adId_.c_str());
    if (onShow_) {
        KestrowTool::AdLog("有注册广告展示: %s", adId_.c_str());
        // Run from a copy, since the callback may register another one and so destroy the function
        // object while it runs.
        Callback callback = onShow_;
        callback();
    }
    AdWorthLogSender::getInstance()->onAdShow(adId_);
    const std::string typeName = zelAnalytics::ZelGoogleAnalytics::getInstance()->getAdTypeName(adType_);
    AdWorthUtils::getInstance()->hasDisplayPlacement(adKey_, adType_, typeName);
    if (intersitialListener_) intersitialListener_->onIntersitialAdShown(this);
    if (videoListener_) videoListener_->onVideoAdShown(this);
}

void AdAdapter::sdkCallbackOnAdClicked() {
    engine::RefPtr<AdAdapter> keep(this);
    KestrowTool::AdLog("广告点击: sdkCallbackOnAdClicked");
    if (onClicked_) {
        Callback callback = onClicked_;
        callback();
    }
    AdWorthLogSender::getInstance()->onAdClicked(adId_);
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onAdClicked(adId_);
    KestrowAdStatistics::getInstance()->sendAdVipUser();
    if (isAdTypeBannerAd(adType_)) KestrowFile::getInstance()->addTotalBannerAdClickNum();
    if (intersitialListener_) intersitialListener_->onIntersitialAdClicked(this);
    if (videoListener_) videoListener_->onVideoAdClicked(this);
}

void AdAdapter::sdkCallbackOnAdClosed() {
    engine::RefPtr<AdAdapter> keep(this);
    state_ = State_Closed;
    KestrowTool::AdLog("广告关闭: %s", adId_.c_str());
    if (onClosed_) {
        Callback callback = onClosed_;
        callback();
    }
    if (videoCloseCallback_) {
        Callback callback = videoCloseCallback_;
        callback();
    }
    if (intersitialListener_) intersitialListener_->onIntersitialAdClosed(this);
    if (videoListener_) videoListener_->onVideoAdClosed(this);
    // Done after the callbacks and listeners, so it also brings back a banner that one of them has
    // hidden.
    AdUtilsBanner* banner = AdUtils::shared()->banner;
    if (banner && !banner->visible) banner->visibleShow();
    if (adType_ == AdType_Interstitial_Admob_Open) AdUtils::shared()->setAppOpenAdsShowing(false);
}

// A reward sets State_Closed and runs onClosed_ before the reward callback; videoCloseCallback_
// and the listeners' close event are left to the close report.
void AdAdapter::sdkCallbackOnAdVideoAdRewardGot() {
    engine::RefPtr<AdAdapter> keep(this);
    state_ = State_Closed;
    KestrowTool::AdLog("视频广告发放奖励: %s", adKey_.c_str());
    if (onClosed_) {
        Callback callback = onClosed_;
        callback();
    }
    if (videoRewardCallback_) {
        Callback callback = videoRewardCallback_;
        callback();
    }
    if (videoListener_) videoListener_->onVideoAdRewardGot(this);
}

// --- registered callbacks ---------------------------------------------------------------------------

void AdAdapter::insertCallback(CallbackMap& callbacks, const std::string& name, Callback callback) {
    callbacks.emplace(name, std::move(callback));  // a name already present keeps its first callback
}

void AdAdapter::registOnAdStartLoad(const std::string& name, Callback callback) {
    insertCallback(startLoadCallbacks_, name, std::move(callback));
}
void AdAdapter::registOnAdLoaded(const std::string& name, Callback callback) {
    insertCallback(loadedCallbacks_, name, std::move(callback));
}
void AdAdapter::registOnAdLoadFailed(const std::string& name, Callback callback) {
    insertCallback(loadFailedCallbacks_, name, std::move(callback));
}
void AdAdapter::registOnRequestTimeout(const std::string& name, Callback callback) {
    insertCallback(timeoutCallbacks_, name, std::move(callback));
}
void AdAdapter::registOnRequestDelayed(const std::string& name, Callback callback) {
    insertCallback(delayedCallbacks_, name, std::move(callback));
}

void AdAdapter::runCallbacks(const CallbackMap& callbacks) {
    // Copied first, so that a callback may change the map.
    std::vector<Callback> pending;
    // Collected in name order, with empty callbacks skipped. Unregistering a callback does not
    // stop it in this round: with a and b registered, b still runs after a erases it, and one
    // added meanwhile waits for the next event.
    for (const auto& [name, callback] : callbacks) {
        if (callback) pending.push_back(callback);
    }
    for (const auto& callback : pending) callback();
}

// The comparison matters once the slot has passed to a newer listener: the old owner detaching
// itself then leaves the new one in place.
void AdAdapter::forgetListener(const AdPreloadListener* listener) {
    if (listener && preloadListener_ == listener) preloadListener_ = nullptr;
}

void AdAdapter::forgetListener(const AdIntersitialShowListener* listener) {
    if (listener && intersitialListener_ == listener) intersitialListener_ = nullptr;
}

void AdAdapter::forgetListener(const AdVideoShowListener* listener) {
    if (listener && videoListener_ == listener) videoListener_ = nullptr;
}

}  // namespace ad
