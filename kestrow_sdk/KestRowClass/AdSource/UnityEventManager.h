#pragma once
// The conversion events of the install network: a session event at start-up and when
// attribution brings its ids, a purchase event whenever the worth earned since the last one
// passes 0.1, and an ad-revenue event at most once per 300 s with the revenue earned in
// between. Each event is one HTTPS GET on the network's conversion host; only a 200 counts.
// Installs attributed to "unityads" queue their events (stored) and send them again until one is
// accepted; others send session and purchase events once and never ad revenue. Sending needs
// the three ids of the own attribution answer and the advertising id. Engine thread only.
//
// Host (setting): attribution.unityEventsHost ("host" or "host:port").
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine::net {
class HttpResponse;
}

struct SessionEvent_st {
    std::string advertisingId;
    int32_t trackingEnabled = 0;
    std::string platform;
    std::string storeId;
    int64_t ts = 0;
    int64_t installTs = 0;
    int32_t wasConversionAttributed = 0;
};

struct PurchaseEvent_st {
    std::string advertisingId;
    int32_t trackingEnabled = 0;
    std::string platform;
    std::string storeId;
    float value = 0.0f;
    std::string currency;
    int64_t ts = 0;
    int64_t installTs = 0;
    int32_t wasConversionAttributed = 0;
};

class UnityEventManager {
public:
    static constexpr const char* kCampaignIdKey = "UnityEventsSaveKey_CampaignId";
    static constexpr const char* kGamerIdKey = "UnityEventsSaveKey_GameRid";
    static constexpr const char* kGameIdKey = "UnityEventsSaveKey_GameId";
    static constexpr const char* kPurchaseSumKey = "UnityEventsSaveKey_PurchaseEcmpCount";
    static constexpr const char* kAdRevenueSumKey = "UnityEventsSaveKey_AdRevenueEcmpCount";
    static constexpr const char* kAdRevenueOldTimeKey = "UnityEventsSaveKey_AdRevenueOldTime";
    static constexpr const char* kSessionQueueKey = "UnityEventsSaveKey_SessionTsLog";
    static constexpr const char* kPurchaseQueueKey = "UnityEventsSaveKey_PurchaseTsLog";
    static constexpr const char* kAdRevenueQueueKey = "UnityEventsSaveKey_AdRevenueTsLog";
    static constexpr const char* kInstallTimeKey = "UnityEventsSaveKey_InstallTime";
    static constexpr const char* kTickKey = "UnityEventManager_ScheduleCountTimeForAdRevenueEvent";
    static constexpr const char* kChannel = "unityads";
    static constexpr const char* kEventPath = "/v1/events?";
    static constexpr float kTickInterval = 3.0f;
    static constexpr int kAdRevenueGapSeconds = 299;

    static UnityEventManager* GetUnityEventManager();
    // Tests: a new process (the tick stops, replies still under way are dropped).
    static void destroyInstance();

    void SaveActData(const std::string& campaignId, const std::string& gamerId, const std::string& gameId);
    void SendSessionEventByAuto();
    void UnityPurchaseEventCountEcpm(float worth);
    void scanUnityEventLogSend();
    // Starts (or restarts) the 3 s ad-revenue tick; nothing before the manager exists.
    static void scanUnityEventRevenue();
    // Diagnostic lines go to the service log only.
    void UnityS2SSendLog(const std::string& line);

    void SendSessionEvent(const SessionEvent_st* event, void* context);
    void SendPurchaseEvent(const PurchaseEvent_st* event, void* context);
    void SendAdRevenueEvent(const PurchaseEvent_st* event, void* context);
    std::string FormatSessionUrl(const SessionEvent_st* event) const;
    std::string FormatPurchaseUrl(const PurchaseEvent_st* event) const;
    std::string FormatAdRevenueUrl(const PurchaseEvent_st* event) const;

    void setNewEventRecordSession(const std::string& ts);
    void deleteRecordAboutSession(const std::string& ts);
    void deleteSessionSendingRecord(const std::string& ts);
    void saveUnityEventRecordSession();
    void readUnityEventRecordSession();
    void setNewEventRecordPurchase(int32_t ts, float value);
    void deleteRecordAboutPurchase(int32_t ts);
    void deletePurchaseSendingRecord(int32_t ts);
    void saveUnityEventRecordPurchase();
    void readUnityEventRecordPurchase();
    void setNewEventRecordAdRevenue(int64_t ts, float value);
    void deleteRecordAboutAdRevenue(int64_t ts);
    void deleteAdRevenueSendingRecord(int64_t ts);
    void saveUnityEventRecordAdRevenue();
    void readUnityEventRecordAdRevenue();

    // A float in general notation with the given significant digits (6 by default).
    static std::string to_string_with_precision(float value, int precision = 6);

    const std::string& getCampaignId() const { return campaignId_; }
    const std::string& getGamerId() const { return gamerId_; }
    const std::string& getGameId() const { return gameId_; }
    float getPurchaseEcmpCount() const { return purchaseEcmpCount_; }
    float getAdRevenueEcmpCount() const { return adRevenueEcmpCount_; }
    int32_t getAdRevenueOldTime() const { return adRevenueOldTime_; }
    const std::vector<std::string>& getSessionRecords() const { return sessionRecords_; }
    const std::map<int32_t, float>& getPurchaseRecords() const { return purchaseRecords_; }
    const std::map<int64_t, float>& getAdRevenueRecords() const { return adRevenueRecords_; }
    size_t sendingCount() const { return sessionSending_.size() + purchaseSending_.size() + adRevenueSending_.size(); }

    ~UnityEventManager();

private:
    enum class Kind { Session, Purchase, AdRevenue };

    UnityEventManager();

    void tick();
    bool isUnityInstall() const;
    bool hasIds() const;
    SessionEvent_st sessionEvent(int64_t ts) const;
    PurchaseEvent_st purchaseEvent(int64_t ts, float value) const;
    std::string commonPairs(const std::string& advertisingId, int32_t trackingEnabled, const std::string& platform,
                            const std::string& storeId) const;
    std::string closingPairs(int64_t ts, int64_t installTs, int32_t wasConversionAttributed) const;
    bool startSend(Kind kind, bool hasEvent);
    void send(Kind kind, const std::string& url, int64_t ts, float value, int32_t sendSecond);
    void onReply(Kind kind, int64_t ts, float value, int32_t sendSecond, const engine::net::HttpResponse* response);
    void line(const char* prefix, const std::string& fields = "");

    int32_t adRevenueOldTime_ = 0;
    float purchaseEcmpCount_ = 0.0f;
    float adRevenueEcmpCount_ = 0.0f;
    std::string eventUrl_;
    std::string campaignId_;
    std::string gamerId_;
    std::string gameId_;
    std::map<int32_t, float> purchaseRecords_;
    std::map<int64_t, float> adRevenueRecords_;
    std::vector<std::string> sessionRecords_;
    std::vector<int32_t> purchaseSending_;
    std::vector<int64_t> adRevenueSending_;
    std::vector<std::string> sessionSending_;
};

// The service facade's name for the manager.
inline UnityEventManager* GetUnityEventManager() { return UnityEventManager::GetUnityEventManager(); }
