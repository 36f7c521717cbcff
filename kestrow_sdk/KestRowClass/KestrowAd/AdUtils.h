#pragma once
// The single entry point of the ad mediation. It holds the format managers, which callers use
// directly (`ad::AdUtils::shared()->interstitial->show("Before", ...)`), reads the "ad" object of
// the remote configuration at start, keeps the global timing settings and the flags saying
// whether a full-screen ad or a rewarded video is on screen, and turns the app's trips to the
// background into a preloaded interstitial that shows shortly after the return. Engine thread only.
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsBanner.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsVideo.h"

namespace ad {

class AdUtils : public engine::Ref {
public:
    using ResumeHandler = std::function<void(const std::string& page)>;

    static constexpr const char* kResumeTimerKey = "ad_game_onResume";
    static constexpr float kResumeDelaySeconds = 0.3f;

    // Created on first use with its managers.
    static AdUtils* shared();
    // Tests: drops the facade and its managers; the next shared() starts afresh.
    static void destroyInstance();
    ~AdUtils() override;

    // Reads the "ad" configuration when the application configuration allows the ad SDK.
    void init();
    bool isInitialised() const { return initialised_; }
    void initAdUitls();
    // Reads an "ad" object: platforms, "global", then banners, interstitials and videos.
    void initAdUitls(const json11::Json& adJson);
    void onPause();
    void onResume();

    void setAdShowing(bool showing) { adShowing_ = showing; }
    bool getAdShowing() const { return adShowing_; }
    void setAdShowingVideo(bool showing) { videoShowing_ = showing; }
    bool getAdShowingVideo() const { return videoShowing_; }
    void setOnResumePage(const std::string& page) { resumePage_ = page; }
    const std::string& getOnResumePage() const { return resumePage_; }
    void setCustomOnResume(ResumeHandler handler) { customOnResume_ = std::move(handler); }

    // Seconds between an interstitial's close and the next show ("global" "showGap").
    void setShowGap(int seconds) { showGap_ = seconds; }
    int getShowGap() const { return showGap_; }
    // Seconds between banner refreshes ("global" "bci", never below 30).
    int getBannerRefreshInterval() const { return bannerRefreshInterval_; }
    // "global" "request_time_out": stored only.
    int getRequestTimeout() const { return requestTimeout_; }
    // Reads the "global" object; a missing or wrong-typed member reads as 0, an absent
    // "request_time_out" keeps the stored value.
    void readGlobal(const json11::Json& global);

    void setKestrowAdActivate(bool active) { kestrowAdActive_ = active; }
    bool isKestrowAdActivate() const { return kestrowAdActive_; }
    void setInterstitialAdActivate(bool active) { interstitialsActive_ = active; }
    bool isInterstitialAdActivate() const { return interstitialsActive_; }
    void setAppOpenAdsShowed(bool showed) { appOpenAdsShowed_ = showed; }
    bool isAppOpenAdsShowed() const { return appOpenAdsShowed_; }
    void setAppOpenAdsShowing(bool showing) { appOpenAdsShowing_ = showing; }
    bool isAppOpenAdsShowing() const { return appOpenAdsShowing_; }

    AdUtilsVideo* video = nullptr;
    AdUtilsInterstitial* interstitial = nullptr;
    AdUtilsBanner* banner = nullptr;

private:
    AdUtils();

    void onEnterBackground();
    void onEnterForeground();
    void showResumePage();

    std::string resumePage_ = "Before";
    bool initialised_ = false;
    engine::RefPtr<AdUtilsVideo> videoHeld_;
    engine::RefPtr<AdUtilsInterstitial> interstitialHeld_;
    engine::RefPtr<AdUtilsBanner> bannerHeld_;
    int showGap_ = 5;
    int bannerRefreshInterval_ = 50;
    int requestTimeout_ = 45;
    bool adShowing_ = false;
    bool videoShowing_ = false;
    ResumeHandler customOnResume_;
    bool appOpenAdsShowed_ = false;
    bool appOpenAdsShowing_ = false;
    bool kestrowAdActive_ = true;
    bool interstitialsActive_ = true;
};

}  // namespace ad
