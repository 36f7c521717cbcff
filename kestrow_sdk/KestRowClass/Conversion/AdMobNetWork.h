#pragma once
// Sends app-conversion events to the conversion API. A send is numbered and kept pending, asks
// a public time service (falling back to the maker's tracking host) for the user's IP and the
// Unix time, reports both to analytics, posts the conversion request and decodes the reply into
// the record its handler hears. Each send keeps its own app version, OS version, advertising id
// and handler, so sends that overlap cannot answer one another. Nothing is retried or stored.
// The developer token is never logged. Engine thread only.
//
// Hosts (settings, "host[:port]", HTTPS): attribution.conversionApiHost, timeServiceHost,
// trackingHost.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "kestrow_sdk/KestRowClass/Conversion/AdMobRequestEvent.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobResponseEvent.h"

namespace engine::net {
class HttpResponse;
}

class AdMobNetWork {
public:
    static constexpr const char* kTimePath = "/api/ip";
    static constexpr const char* kFallbackTimePath = "/adtrack/www/wwwroot/getip.php";
    static constexpr const char* kConversionPath = "/pagead/conversion/app/1.0";

    // Created by the first call with its token and link id (null: empty); later calls return it
    // unchanged.
    static AdMobNetWork* getInstance(const char* devToken, const char* linkId);
    // Tests: a new process.
    static void destroyInstance();

    void SendAdMobEvent(const AdMobRequestEvent* event, const std::string& appVersion, const std::string& osVersion,
                        const std::string& idfa, AdMobReplyHandler handler);
    void GetUnixTimeAndIP(int32_t requestNumber);
    // source 0: the public time service ("client_ip", "unixtime"); 1: the fallback ("ip", "time").
    void PaseTimeSeverData(const std::string& body, int32_t source, int32_t requestNumber);
    void SendS2SRequest(const std::string& url, const std::string& ip, AdMobReplyHandler handler,
                        int32_t requestNumber);

    // The conversion URL of a pending send at the given server time ("" when none is pending).
    std::string conversionUrl(int32_t requestNumber, int32_t unixTime) const;
    // What a conversion reply means; null for no response at all.
    static AdMobResponseEvent decodeReply(const engine::net::HttpResponse* response);
    static AdMobResponseEvent decodeCampaign(const std::string& customerId, const std::string& campaignName);

    const std::string& getDevToken() const { return devToken_; }
    const std::string& getLinkId() const { return linkId_; }
    int32_t getRequestCount() const { return requestCounter_; }
    size_t pendingCount() const { return pending_.size(); }

private:
    struct PendingSend {
        AdMobRequestEvent event;
        std::string appVersion;
        std::string osVersion;
        std::string idfa;
        AdMobReplyHandler handler = nullptr;
    };

    AdMobNetWork(const char* devToken, const char* linkId);

    void askTime(int32_t requestNumber, int32_t source);
    void endWithoutPost(int32_t requestNumber, bool tellHandler);

    std::string devToken_;
    std::string linkId_;
    int32_t requestCounter_ = 0;
    std::map<int32_t, PendingSend> pending_;
    std::string idType_ = "advertisingid";
};
