#pragma once
// The conversion events of the install network: session, purchase and ad-revenue events. Their
// sending comes with the conversion events; until then the session events handed over are kept,
// in order, for the sender and for tests. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

class UnityEventManager {
public:
    struct SessionRecord {
        std::string advertisingId;
        int trackingEnabled = 0;
        std::string platform;
        std::string storeId;
        int64_t ts = 0;
        int64_t installTs = 0;
        int wasConversionAttributed = 0;
    };

    static UnityEventManager* GetUnityEventManager();

    // Queues the session timestamp for users the install network attributed.
    void setNewEventRecordSession(const std::string& time) { sessionTimes_.push_back(time); }
    void SendSessionEvent(const SessionRecord& record) { sessions_.push_back(record); }
    // Starts (again) the ad-revenue scanner.
    void scanUnityEventRevenue() { ++revenueScans_; }
    // Sends the queued events again.
    void scanUnityEventLogSend() { ++logSends_; }

    const std::vector<SessionRecord>& getSentSessions() const { return sessions_; }
    const std::vector<std::string>& getSessionTimes() const { return sessionTimes_; }
    int getRevenueScans() const { return revenueScans_; }
    int getLogSends() const { return logSends_; }
    // Tests: forgets what was handed over.
    void reset() { *this = UnityEventManager(); }

private:
    UnityEventManager() = default;

    std::vector<std::string> sessionTimes_;
    std::vector<SessionRecord> sessions_;
    int revenueScans_ = 0;
    int logSends_ = 0;
};
