#include "kestrow_sdk/KestRowClass/Conversion/AdMobNetWork.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

#include "engine/assets/DeploymentSettings.h"
#include "engine/net/HttpClient.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobCountryTable.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

AdMobNetWork* instance = nullptr;
// Completions of a destroyed instance (tests) find another generation and are dropped.
uint64_t generation = 0;

std::string httpsAddress(const char* hostKey, const std::string& target) {
    return "https://" + engine::DeploymentSettings::getInstance().getText("attribution", hostKey, "") + target;
}

// Runs the step on the instance that made the request, if it still stands.
template <class Step>
engine::net::HttpRequest::ResponseCallback onLiveInstance(Step step) {
    const uint64_t madeBy = generation;
    return [madeBy, step](engine::net::HttpClient*, const engine::net::HttpResponse* response) {
        if (instance && generation == madeBy) step(*instance, response);
    };
}

bool usable(const engine::net::HttpResponse* response) {
    return response && response->isSucceed() && response->getResponseCode() == 200;
}

// The pieces between the character, empty ones dropped.
std::vector<std::string> piecesAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

float leadingFloat(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

std::string customerIdText(const json11::Json& value) {
    if (!value.is_number()) return "0";
    const double number = value.number_value();
    long long id = 0;
    if (std::isfinite(number)) {
        constexpr double limit = 9.2e18;
        id = static_cast<long long>(std::fmax(-limit, std::fmin(limit, number)));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%lld", id);
    return text;
}

std::string encoded(const std::string& value) { return UrlEncodeHelper::url_encode(value); }

}  // namespace

AdMobNetWork::AdMobNetWork(const char* devToken, const char* linkId)
    : devToken_(devToken ? devToken : ""), linkId_(linkId ? linkId : "") {}

AdMobNetWork* AdMobNetWork::getInstance(const char* devToken, const char* linkId) {
    if (!instance) {
        instance = new (std::nothrow) AdMobNetWork(devToken, linkId);
        ++generation;
    }
    return instance;
}

void AdMobNetWork::destroyInstance() {
    delete instance;
    instance = nullptr;
    ++generation;
}

void AdMobNetWork::SendAdMobEvent(const AdMobRequestEvent* event, const std::string& appVersion,
                                  const std::string& osVersion, const std::string& idfa, AdMobReplyHandler handler) {
    if (!event) return;
    const int32_t requestNumber = ++requestCounter_;
    pending_[requestNumber] = PendingSend{*event, appVersion, osVersion, idfa, handler};
    GetUnixTimeAndIP(requestNumber);
}

void AdMobNetWork::GetUnixTimeAndIP(int32_t requestNumber) { askTime(requestNumber, 0); }

void AdMobNetWork::askTime(int32_t requestNumber, int32_t source) {
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->setUrl(source == 0 ? httpsAddress("timeServiceHost", kTimePath)
                                : httpsAddress("trackingHost", kFallbackTimePath));
    request->setRequestType(engine::net::HttpRequest::Type::GET);
    request->setResponseCallback(onLiveInstance([requestNumber, source](AdMobNetWork& network,
                                                                        const engine::net::HttpResponse* response) {
        if (usable(response)) {
            network.PaseTimeSeverData(response->getResponseDataString(), source, requestNumber);
        } else if (source == 0) {
            network.askTime(requestNumber, 1);
        } else {
            network.endWithoutPost(requestNumber, true);
        }
    }));
    engine::net::HttpClient::getInstance()->send(request);
}

void AdMobNetWork::endWithoutPost(int32_t requestNumber, bool tellHandler) {
    const auto found = pending_.find(requestNumber);
    if (found == pending_.end()) return;
    const AdMobReplyHandler handler = found->second.handler;
    pending_.erase(found);
    if (tellHandler && handler) {
        AdMobResponseEvent record = AdMobResponseEvent::failure("[err 5]: ip time");
        handler(&record);
    }
}

void AdMobNetWork::PaseTimeSeverData(const std::string& body, int32_t source, int32_t requestNumber) {
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    if (!error.empty()) {
        KestrowTool::AdLog("conversion time answer is no JSON; event %d dropped", requestNumber);
        endWithoutPost(requestNumber, false);
        return;
    }
    const json11::Json& ipMember = answer[source == 0 ? "client_ip" : "ip"];
    const json11::Json& timeMember = answer[source == 0 ? "unixtime" : "time"];
    const std::string ip = ipMember.string_value();
    const int32_t unixTime = timeMember.is_number() ? timeMember.int_value() : 0;
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onGotIPAndServerTime(ip, unixTime);

    const auto found = pending_.find(requestNumber);
    if (found == pending_.end()) return;
    SendS2SRequest(conversionUrl(requestNumber, unixTime), ip, found->second.handler, requestNumber);
}

std::string AdMobNetWork::conversionUrl(int32_t requestNumber, int32_t unixTime) const {
    const auto found = pending_.find(requestNumber);
    if (found == pending_.end()) return "";
    const PendingSend& send = found->second;
    const S2SEVENT_TYPE type = send.event.GetEventType();
    std::string query = "dev_token=" + encoded(devToken_) + "&link_id=" + encoded(linkId_);
    if (type == S2SEVENT_TYPE_Custom) {
        query += "&&app_event_type=custom&app_event_name=" + encoded(send.event.GetEventName());
    } else {
        query += "&app_event_type=" + encoded(send.event.GetEventName());
    }
    query += "&rdid=" + encoded(send.idfa) + "&id_type=" + encoded(idType_) + "&lat=0&app_version=" +
             encoded(send.appVersion) + "&os_version=" + encoded(send.osVersion) + "&sdk_version=" +
             encoded(send.appVersion) + "&timestamp=" + std::to_string(unixTime) + ".123456";
    if (type == S2SEVENT_TYPE_InAppPurchase) {
        char value[64];
        std::snprintf(value, sizeof value, "%0.4f", static_cast<double>(send.event.GetEventParam1Float()));
        query += std::string("&value=") + value + "&currency_code=USD";
    }
    return httpsAddress("conversionApiHost", std::string(kConversionPath) + "?" + query);
}

void AdMobNetWork::SendS2SRequest(const std::string& url, const std::string&, AdMobReplyHandler handler,
                                  int32_t requestNumber) {
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->setUrl(url);
    request->setRequestType(engine::net::HttpRequest::Type::POST);
    request->setRequestData("", 0);
    // The handler is the send's own, so it outlives the instance's later sends.
    request->setResponseCallback([handler](engine::net::HttpClient*, const engine::net::HttpResponse* response) {
        AdMobResponseEvent record = decodeReply(response);
        if (record.GetResultType() == S2SRESULT_TYPE_Failure) {
            KestrowTool::AdLog("conversion reply: %s", record.GetErrorMsg().c_str());
        }
        if (handler) handler(&record);
    });
    engine::net::HttpClient::getInstance()->send(request);
    pending_.erase(requestNumber);
}

AdMobResponseEvent AdMobNetWork::decodeReply(const engine::net::HttpResponse* response) {
    const std::string body = response ? response->getResponseDataString() : "";
    if (!usable(response)) return AdMobResponseEvent::failure("[err 4]:" + body);
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    if (!error.empty()) return AdMobResponseEvent::failure("[err 3]: no Response data");
    const json11::Json& events = reply["ad_events"];
    if (!events.is_array()) return AdMobResponseEvent::failure("[err 7]:" + body);
    if (events.array_items().empty()) {
        const json11::Json& errors = reply["errors"];
        const bool noErrors = !errors.is_array() || errors.array_items().empty();
        const json11::Json& attributed = reply["attributed"];
        if (noErrors && attributed.is_bool() && !attributed.bool_value()) {
            return AdMobResponseEvent(nullptr, nullptr, nullptr, nullptr, 0.0f, S2SRESULT_TYPE_NotAttributed);
        }
        return AdMobResponseEvent::failure("[err 6]:" + body);
    }
    const json11::Json& first = events.array_items().front();
    if (!first.is_object()) return AdMobResponseEvent::failure("[err 1]:" + body);
    return decodeCampaign(customerIdText(first["external_customer_id"]), first["campaign_name"].string_value());
}

AdMobResponseEvent AdMobNetWork::decodeCampaign(const std::string& customerId, const std::string& campaignName) {
    const std::vector<std::string> atUnderscore = piecesAt(campaignName, '_');
    const std::vector<std::string> atAt = piecesAt(campaignName, '@');
    const std::vector<std::string> atAmpersand = piecesAt(campaignName, '&');
    if (atUnderscore.size() == 8 && atAt.size() == 3 && atAmpersand.size() == 3) {
        const std::string country = AdMobCountryTable::codeForName(atUnderscore[0].substr(1));
        const float price = leadingFloat(atAt[1]) * leadingFloat(atAmpersand[1]);
        return AdMobResponseEvent("GoogleS2S", campaignName.c_str(), customerId.c_str(), country.c_str(), price,
                                  S2SRESULT_TYPE_Attributed);
    }
    if (campaignName.empty()) return AdMobResponseEvent::failure("[err 2]:");
    return AdMobResponseEvent("GoogleS2S", campaignName.c_str(), "", "", 0.0f, S2SRESULT_TYPE_Attributed);
}
