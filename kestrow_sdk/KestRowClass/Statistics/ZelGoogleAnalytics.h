#pragma once
// The analytics event sender: each notable moment becomes a numbered event, one line of JSON with
// the common fields ("id", "idx", "user_id", "time", "local_time", "ver", "group") and the event's
// own parameters (which replace equal keys), handed to the Java side. Country, IP and advertising
// id are reported only when they change; a one-time registration event goes out at the first
// creation; a device id on the blacklist silences every later event. Fire and forget: nothing
// reaches the caller. Engine thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "json/Json.h"

namespace zelAnalytics {

enum ANA_LOG_EVENT_TYPE : int {
    ANA_EVENT_REGISTER = 1,
    ANA_EVENT_COUNTRY = 2,
    ANA_EVENT_LEVEL_START = 3,
    ANA_EVENT_LEVEL_END = 4,
    ANA_EVENT_AD_SHOW = 5,
    ANA_EVENT_AD_CLICKED = 6,
    ANA_EVENT_AD_SOURCE = 7,
    ANA_EVENT_AD_SHOULD_SHOW = 8,
    ANA_EVENT_APP_RESUME = 9,
    ANA_EVENT_APP_PAUSE = 10,
    ANA_EVENT_IP_AND_SERVER_TIME = 11,
    ANA_EVENT_REGISTER_UPDATED = 12,
    ANA_EVENT_INTERNAL_AD_CONFIG = 21,
    ANA_EVENT_INTERNAL_AD_DOWNLOAD = 22,
    ANA_EVENT_MAP_INTERNAL_AD_SHOW = 23,
    ANA_EVENT_LEVEL_OVER_INTERNAL_AD_TABLE_SHOW = 24,
    ANA_EVENT_INTERNAL_AD_INTERSTITIAL_SHOW = 25,
    ANA_EVENT_CUSTOM = 31,
    ANA_EVENT_INTERNET_OK_SHOULD_SHOW_AD = 32,
    ANA_EVENT_USER_IDFA = 39,
    ANA_EVENT_PURCHASE = 41,
    ANA_EVENT_MILESTONE_42 = 42,
    ANA_EVENT_MILESTONE_43 = 43,
    ANA_EVENT_MILESTONE_44 = 44,
    ANA_EVENT_MILESTONE_45 = 45,
    ANA_EVENT_MILESTONE_46 = 46,
    ANA_EVENT_MILESTONE_47 = 47,
    ANA_EVENT_MILESTONE_48 = 48,
    ANA_EVENT_MILESTONE_49 = 49,
    ANA_EVENT_PURCHASE_001 = 51,
    ANA_EVENT_PURCHASE_01 = 52,
    ANA_EVENT_BANNER_SHOW_OR_REFRESH = 79,
    ANA_EVENT_FACEBOOK_BANNER_BID = 80,
    ANA_EVENT_GET_REWARD = 101,
    ANA_EVENT_INIT_PURCHASE = 102,
    ANA_EVENT_IN_APP_PURCHASED = 103,
    ANA_EVENT_CONSUME = 104,
    ANA_EVENT_PAYMENT_ACTION = 105,
};

class ZelGoogleAnalytics {
public:
    enum ANA_AD_TYPE : int { ANA_AD_BANNER = 1, ANA_AD_INTERSTITIAL = 2, ANA_AD_VIDEO = 3 };
    enum ANA_LEVEL_END_TYPE : int { ANA_LEVEL_END_WIN = 1, ANA_LEVEL_END_FAIL = 2, ANA_LEVEL_END_REPLAY = 3, ANA_LEVEL_END_QUIT = 4 };

    using Params = std::map<std::string, json11::Json>;

    // Created on first use, whoever calls first; creating restores the log index and sends the
    // registration once per install.
    static ZelGoogleAnalytics* getInstance();
    // Tests: forget the sender (the blacklist stays), as a restart of the process would.
    static void destroyInstance();

    // The common sender.
    void addOtherEventInfoAndSend(ANA_LOG_EVENT_TYPE eventId, const Params& params);

    // Sets the blacklisted flag when the id is on the blacklist.
    void isInAnalyticsBlacklist(const std::string& deviceId);
    static void addAnalyticsBlacklist(const std::string& deviceId);

    void setPrice(float price) { price_ = price; }
    float getPrice() const { return price_; }

    // Events 1 or 12, once per install.
    void _registUser();

    void onAdWorthCountryGot(const std::string& country);
    void onLevelStart(int level);
    void onLevelEnd(int level, ANA_LEVEL_END_TYPE endType, int levelTimeSec, int moves);
    void onAdShow(const std::string& adId, float ecpm, int adType, const std::string& platform,
                  const std::string& lessAdKey, const std::string& timing, const std::string& fbEncryptedCpm);
    void onAdClicked(const std::string& adId);
    void onAdSourceGot(const std::string& api, const std::string& channel, const std::string& subChannelFrom,
                       const std::string& subChannelCreative, const std::string& country, float price,
                       const std::string& campaignId);
    void onAdShouldShow(ANA_AD_TYPE adType, const std::string& timing, int level);
    void onAppResume();
    void onAppPause();
    void onGotIPAndServerTime(const std::string& ip, int serverTime);
    void onGetInternalAdConfig(const std::string& type, const std::string& adId);
    void onDownloadInternalAd(const std::string& type, const std::string& adId);
    void onMapInternalAdShow(const std::string& adId);
    void onLevelOverInternalAdTableShow(const std::string& adId);
    void onInternalAdInterstitialShow(const std::string& type, const std::string& adId, int result);
    void onZelANACustomEvent(const std::string& eventName, const std::map<std::string, std::string>& args);
    void onZelANACustomEvent(const std::string& eventName, const Params& args);
    void onInternetOKShouldShowAd(const std::string& adId);
    void onGotUserIDFA(const std::string& idfa);
    void onZelAnalyticsEventPurchase(float value);
    void onZelAnalyticsEventNoParam(ANA_LOG_EVENT_TYPE eventId);
    void onZelAnalyticsEventPurchase001(float value);
    void onZelAnalyticsEventPurchase01(float value);
    void onBannerShowOrRefresh(const std::string& adId, float ecpm, int showingTime, int showingOldTime,
                               int showingNowTime);
    void onFacebookBannerBid(int oldTime, int lastLevelTime);
    void getReward(int timing, int levelId, const std::map<int, int>& items);
    void initPurchase(int sku, int timing, int levelId);
    void inAppPurchased(int sku, int levelId, int timing, const std::map<int, int>& items);
    void consume(int sku, int count, int levelId, const std::map<int, int>& items);
    void PaymentAction(int shopId, int timing, int action, int error);

    // The name of an ad type number ("AdType_Interstitial_Admob" for 100); "" for a number
    // without one.
    std::string getAdTypeName(int adType) const;

private:
    ZelGoogleAnalytics();

    int32_t logIndex_ = 0;
    float price_ = 0.0f;
    int64_t resumeTimeMs_ = 0;
    std::string heldIdfa_;
    bool blacklisted_ = false;
    std::map<int, std::string> adTypeNames_;
};

}  // namespace zelAnalytics
