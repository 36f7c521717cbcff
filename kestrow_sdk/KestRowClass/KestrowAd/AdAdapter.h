#pragma once
// One ad unit of one network inside the mediation, known by its ad key: it asks the Java side to
// initialise, load and show the unit, turns the Java side's answers into a load state, watches
// every load request (a delay report after 10 s, a time-out after 45 s), holds the social
// network's units back for 60 s after a failure, lets a load expire after 60 minutes, and passes
// every event on to its listeners. Listeners are not held and stay set until replaced; an owner
// that dies first detaches itself with forgetListener. Made by the adapter factory and kept by
// its registry for the life of the process. Engine thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdIntersitialShowListener.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPreloadListener.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdVideoShowListener.h"

namespace ad {

class AdAdapter : public engine::Ref {
public:
    using Callback = std::function<void()>;

    enum State : int32_t {
        State_Created = 0,
        State_Initialised = 1,
        State_Loading = 2,
        State_Delayed = 3,
        State_Loaded = 4,
        State_Failed = 5,
        State_Shown = 6,
        State_Expired = 7,
        State_Closed = 8,
    };

    static constexpr float kRequestDelaySeconds = 10.0f;
    static constexpr float kRequestTimeoutSeconds = 45.0f;
    static constexpr int kFacebookCooldownSeconds = 60;
    static constexpr int kExpiryMinutes = 60;

    // The class the type selects (in-house 206, banner types, else this one), autoreleased and
    // initialised; null only when memory runs out.
    static AdAdapter* create(AdType type, const std::string& adKey, const std::string& adId);

    ~AdAdapter() override;

    virtual void init(AdType type, const std::string& adKey, const std::string& adId);

    virtual bool isCanLoad();
    virtual bool isCanShow() { return true; }
    virtual bool isReady();
    virtual void preload() { preload(nullptr); }
    virtual void preload(AdPreloadListener* listener);
    virtual void show() { show(nullptr); }
    virtual void show(AdIntersitialShowListener* listener);
    virtual void showVideo(Callback rewardCallback, Callback closeCallback);
    virtual void showVideo(AdVideoShowListener* listener);
    virtual void nativeAdShow();
    virtual void nativeAdClicked();
    virtual void nativeAdClosed();
    virtual void nativeAdChoiceClicked();
    virtual void nativeAdRequestTimeout() { state_ = State_Failed; }

    // The Java side's reports on the unit.
    virtual void sdkCallbackOnAdStartLoading();
    virtual void sdkCallbackOnAdLoaded();
    virtual void sdkCallbackOnAdLoadError(bool flag, const std::string& message);
    virtual void sdkCallbackOnSdkAdContinue();
    virtual void sdkCallbackOnAdShow();
    virtual void sdkCallbackOnAdClicked();
    virtual void sdkCallbackOnAdClosed();
    virtual void sdkCallbackOnAdVideoAdRewardGot();
    virtual void sdkCallbackChangeLoadedState2Failed();

    void registOnAdShow(Callback callback) { onShow_ = std::move(callback); }
    void registOnAdClosed(Callback callback) { onClosed_ = std::move(callback); }
    void registOnAdClicked(Callback callback) { onClicked_ = std::move(callback); }
    void registOnAdStartLoad(const std::string& name, Callback callback);
    void registOnAdLoaded(const std::string& name, Callback callback);
    void registOnAdLoadFailed(const std::string& name, Callback callback);
    void registOnRequestTimeout(const std::string& name, Callback callback);
    void registOnRequestDelayed(const std::string& name, Callback callback);
    void unregistOnAdStartLoad(const std::string& name) { startLoadCallbacks_.erase(name); }
    void unregistOnAdLoaded(const std::string& name) { loadedCallbacks_.erase(name); }
    void unregistOnAdLoadFailed(const std::string& name) { loadFailedCallbacks_.erase(name); }
    void unregistOnRequestTimeout(const std::string& name) { timeoutCallbacks_.erase(name); }
    void unregistOnRequestDelayed(const std::string& name) { delayedCallbacks_.erase(name); }

    void scheduleRequestDelayChecker();
    void unscheduleRequestDelayChecker();
    void scheduleRequestTimeoutChecker();
    void unscheduleRequestTimeoutChecker();
    void requestDelayCheckCallback(float elapsed);
    void requestTimeOutCheckCallback(float elapsed);

    // Clears the listener slot when it points at the listener, which is about to go away.
    void forgetListener(const AdPreloadListener* listener);
    void forgetListener(const AdIntersitialShowListener* listener);
    void forgetListener(const AdVideoShowListener* listener);

    const std::string& getAdKey() const { return adKey_; }
    const std::string& getAdId() const { return adId_; }
    AdType getAdType() const { return adType_; }
    int32_t getState() const { return state_; }
    int32_t getLoadedMinute() const { return loadedMinute_; }
    int32_t getLastFailureTime() const { return lastFailureTime_; }
    AdPreloadListener* getPreloadListener() const { return preloadListener_; }

protected:
    AdAdapter();

    using CallbackMap = std::map<std::string, Callback>;
    static void runCallbacks(const CallbackMap& callbacks);
    void insertCallback(CallbackMap& callbacks, const std::string& name, Callback callback);

    std::string adKey_;
    AdType adType_ = AdType_Unknown;
    std::string adId_;
    int32_t state_ = State_Created;
    AdPreloadListener* preloadListener_ = nullptr;
    AdIntersitialShowListener* intersitialListener_ = nullptr;
    AdVideoShowListener* videoListener_ = nullptr;
    Callback videoCloseCallback_;
    Callback videoRewardCallback_;
    int32_t loadedMinute_ = 0;
    int32_t lastFailureTime_ = 0;
    Callback onShow_;
    Callback onClosed_;
    Callback onClicked_;
    CallbackMap startLoadCallbacks_;
    CallbackMap loadedCallbacks_;
    CallbackMap loadFailedCallbacks_;
    CallbackMap timeoutCallbacks_;
    CallbackMap delayedCallbacks_;
};

}  // namespace ad
