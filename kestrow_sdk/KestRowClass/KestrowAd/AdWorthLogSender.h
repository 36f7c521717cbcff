#pragma once
// The ad-worth log: builders that turn events of the ad and attribution flow into small JSON
// records with a numeric id. No record is kept or sent (the add and send steps do nothing), so
// only the builders' bookkeeping in the settings store lasts: the last country recorded
// ("adwls_w12"), the one-time registration ("adwls_w10") and the log index ("adwls_w11").
// Each builder returns the record it built (null when it built none). Engine thread only.
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "json/Json.h"

namespace ad {

class AdWorthLogSender : public engine::Ref {
public:
    static constexpr const char* kRegisteredKey = "adwls_w10";
    static constexpr const char* kLogIndexKey = "adwls_w11";
    static constexpr const char* kCountryKey = "adwls_w12";
    static constexpr int kLastLogIndex = 2147483645;

    static AdWorthLogSender* getInstance();

    void init();

    json11::Json onAdWorthCountryGot(const std::string& country);
    json11::Json onLevelStart(int level);
    json11::Json onAdLoadSuccessed(const std::string& adId);
    json11::Json onAdLoadFailed(const std::string& adId, bool flag, const std::string& message);
    json11::Json onAdShouldShow_Banner();
    json11::Json onAdShouldShow_Interstitial();
    json11::Json onAdShow(const std::string& adId);
    json11::Json onAdClicked(const std::string& adId);
    json11::Json onAdSourceGot(const std::string& api, const std::string& channel, const std::string& subChannelFrom,
                               const std::string& subChannelCreative, const std::string& country, float price,
                               const std::string& info);
    json11::Json onAppResume();
    json11::Json onAppPause();
    json11::Json onGotIPAndServerTime(const std::string& ip, int serverTime);
    json11::Json _registUser();

    // Keeps nothing.
    void _addOneLog(const json11::Json& record) { (void)record; }
    // Sends nothing.
    void _sendLogsToServer() {}
    // The next log index, back to 0 after 2147483645.
    int _logIndex();
    // The local time as "%Y-%m-%d %X".
    std::string _localTime() const;
    // POSTs the body to the address; success only on status 200 with the body exactly "ok".
    void _postDataToServer(const std::string& address, const std::string& body, std::function<void()> onSuccess,
                           std::function<void()> onFailure);

    size_t recordCount() const { return recordCount_; }

private:
    AdWorthLogSender() = default;

    json11::Json add(json11::Json::object record);

    size_t recordCount_ = 0;  // the record list, which nothing fills
};

}  // namespace ad
