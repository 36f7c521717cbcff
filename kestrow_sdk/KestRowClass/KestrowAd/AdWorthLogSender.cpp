/*
 * Builds one small JSON record for each ad, level, app or attribution event and hands it back to
 * the caller. The builders pass their fields to add, which offers the finished record to
 * _addOneLog before returning it. The country and registration builders first consult the settings
 * store, so what they suppress stays suppressed after a restart. The index, local time and POST
 * helpers stand apart: no builder calls them.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthLogSender.h"

#include <ctime>
#include <memory>
#include <new>

#include "engine/assets/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {
engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
}  // namespace

// The static's initializer runs once, and so does init. If the allocation fails, the null is kept
// and later calls return it too.
AdWorthLogSender* AdWorthLogSender::getInstance() {
    static AdWorthLogSender* instance = [] {
        auto* created = new (std::nothrow) AdWorthLogSender();
        if (created) created->init();
        return created;
    }();
    return instance;
}

void AdWorthLogSender::init() { recordCount_ = 0; }

json11::Json AdWorthLogSender::add(json11::Json::object record) {
    json11::Json built(std::move(record));
    _addOneLog(built);
    return built;
}

// Compares with the country in the settings store, so a repeat is dropped even across restarts:
// "US" after "US" gives null, while "DE" after "US" is stored and gives a record.
json11::Json AdWorthLogSender::onAdWorthCountryGot(const std::string& country) {
    const std::string last = store().getStringForKey(kCountryKey, "");
    if (!last.empty() && last == country) return nullptr;
    store().setStringForKey(kCountryKey, country);
    return add({{"id", 2}, {"country", country}});
}

json11::Json AdWorthLogSender::onLevelStart(int level) { return add({{"id", 3}, {"level_id", level}}); }

json11::Json AdWorthLogSender::onAdLoadSuccessed(const std::string& adId) {
    return add({{"id", 4}, {"ad_id", adId}, {"result", 1}});
}

// Shares id 4 with the success record; result tells them apart. With the flag set the result is 2
// and the message is dropped, otherwise it is 3 and the message travels as err_msg.
json11::Json AdWorthLogSender::onAdLoadFailed(const std::string& adId, bool flag, const std::string& message) {
    if (flag) return add({{"id", 4}, {"ad_id", adId}, {"result", 2}});
    return add({{"id", 4}, {"ad_id", adId}, {"result", 3}, {"err_msg", message}});
}

json11::Json AdWorthLogSender::onAdShouldShow_Banner() { return add({{"id", 8}, {"ad_type", 1}}); }

json11::Json AdWorthLogSender::onAdShouldShow_Interstitial() { return add({{"id", 8}, {"ad_type", 2}}); }

json11::Json AdWorthLogSender::onAdShow(const std::string& adId) { return add({{"id", 5}, {"ad_id", adId}}); }

json11::Json AdWorthLogSender::onAdClicked(const std::string& adId) { return add({{"id", 6}, {"ad_id", adId}}); }

json11::Json AdWorthLogSender::onAdSourceGot(const std::string& api, const std::string& channel,
                                             const std::string& subChannelFrom, const std::string& subChannelCreative,
                                             const std::string& country, float price, const std::string& info) {
    return add({{"id", 7},
                {"api", api},
                {"channel", channel},
                {"sub_channel_from", subChannelFrom},
                {"sub_channel_creative", subChannelCreative},
                {"country", country},
                {"price", static_cast<double>(price)},
                {"info", info}});
}

json11::Json AdWorthLogSender::onAppResume() { return add({{"id", 9}}); }

json11::Json AdWorthLogSender::onAppPause() { return add({{"id", 10}}); }

json11::Json AdWorthLogSender::onGotIPAndServerTime(const std::string& ip, int) {
    return add({{"id", 11}, {"ip", ip}});
}

json11::Json AdWorthLogSender::_registUser() {
    if (store().getBoolForKey(kRegisteredKey, false)) return nullptr;
    KestrowFile* file = KestrowFile::getInstance();
    json11::Json::object record = {{"id", 1},
                                   {"first_ver", file->getFirstVersionCode()},
                                   {"first_login_time", file->getFirstLaunchSec()},
                                   {"sdk_ver", 4}};
    // Once this flag is stored, later calls return null at the top, so the registration record is
    // built once per settings store.
    store().setBoolForKey(kRegisteredKey, true);
    return add(std::move(record));
}

int AdWorthLogSender::_logIndex() {
    int index = store().getIntegerForKey(kLogIndexKey, 0);
    // Wraps before adding, so the int cannot overflow: a stored 2147483645 gives 0, while
    // 2147483644 gives 2147483645. With nothing stored the first index is 1.
    index = index >= kLastLogIndex ? 0 : index + 1;
    store().setIntegerForKey(kLogIndexKey, index);
    return index;
}

std::string AdWorthLogSender::_localTime() const {
    const time_t now = static_cast<time_t>(KestrowTool::getCurTimeSec());
    struct tm local {};
    localtime_r(&now, &local);
    char text[64];
    // strftime returns 0 when the text does not fit and leaves the buffer unspecified, so the
    // string is built from the length and not from a terminator.
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %X", &local);
    return std::string(text, length);
}

void AdWorthLogSender::_postDataToServer(const std::string& address, const std::string& body,
                                         std::function<void()> onSuccess, std::function<void()> onFailure) {
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->setUrl(address);
    request->setRequestType(engine::net::HttpRequest::Type::POST);
    request->setRequestData(body.data(), body.size());
    request->setResponseCallback([onSuccess, onFailure](engine::net::HttpClient*,
                                                        const engine::net::HttpResponse* response) {
        // A null response counts as a failure, and so does a 200 whose body is "ok" plus a line
        // break.
        const bool accepted = response && response->isSucceed() && response->getResponseCode() == 200 &&
                              response->getResponseDataString() == "ok";
        const std::function<void()>& outcome = accepted ? onSuccess : onFailure;
        // Either callback may be empty, and calling an empty std::function would throw.
        if (outcome) outcome();
    });
    engine::net::HttpClient::getInstance()->send(request);
}

}  // namespace ad
