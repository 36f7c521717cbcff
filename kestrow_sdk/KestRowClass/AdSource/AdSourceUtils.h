#pragma once
// Install-source attribution: asks five sources where the install came from (the social
// network's answer and the install referrer's API and broadcast through the Java side, the
// maker's own server-to-server attribution, the conversion API's "first_open"), stores every
// answer, holds the one of the highest priority, and reports each to the ad-worth log,
// analytics and retention. It also uploads the attribution data (action 17) and, once a better
// source than its own answer is known, asks the own service to ignore that answer (action 16).
// Runs only for installs first launched at or after the configured start version.
// Engine thread only.
#include <string>

#include "engine/base/Ref.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSource.h"

class AdMobResponseEvent;

namespace adsource {

class AdSourceUtils : public engine::Ref {
public:
    static constexpr int kRetries = 3;
    static constexpr float kRetryDelay = 5.0f;
    static constexpr int kMaxGoogleTries = 4;
    // The retention service's server login date in the Java preference store.
    static constexpr const char* kServerLoginDateKey = "ReturnServerLoginDate2";

    static AdSourceUtils* getInstance();
    // Tests: a new process (the held source is read again from the store).
    static void destroyInstance();

    void requestAllSource();
    void callGoogleS2SAPI();
    void callS2SApi();
    void platformCallback_onFacebookApiGot(const std::string& answer);
    void platformCallback_onGoogleReferrerApiGot(const std::string& referrer);
    void platformCallback_onGoogleReferrerBroadcastGot(const std::string& referrer);
    void googleS2SAPICallback(AdMobResponseEvent* response);
    void receiveAdSource(const std::string& api, AdSource* source);
    bool _isNeedUpdateSource(const AdSource* candidate, const AdSource* held) const;
    bool _updateMaxPrioritySource(AdSource* source);
    void ignoreS2SUser();
    void sendLogs();

    // Copies of the held source's fields.
    std::string getCurrentChannel() const;
    std::string getCurrentSubChannelFrom() const;
    std::string getCurrentSubChannelCreative() const;
    float getCurrentPrice() const;
    std::string getCountryCode() const;
    std::string getCurrentCountry() const;
    const AdSource* getHeldSource() const { return held_; }
    int getGoogleTries() const { return googleTries_; }
    bool isResendPending() const { return resend_; }

    void __unitTestRereadCurrentMax();
    void __unitTestAdSource(AdSource*, int, const std::string&, const std::string&, const std::string&,
                            const std::string&, float) {}
    void __testcase() {}

private:
    AdSourceUtils() = default;
    ~AdSourceUtils() override;
    void init();

    bool isAttributionOn() const;
    void onS2SReply(const std::string& userId, const std::string& body);
    void onIgnoreReply(const std::string& body);
    void onSendLogsReply(const std::string& body);
    void receiveReferrer(AdSourceFromType fromType, const char* api, const std::string& channel,
                         const std::string& referrer);

    bool resend_ = false;
    AdSource* held_ = nullptr;
    int googleTries_ = 0;
};

// The reply handler given to SendFirstOpenEvent: forwards to the manager.
void google_s2_sapi_callback(AdMobResponseEvent* response);

}  // namespace adsource
