/*
 * Collects the answers of the attribution sources and keeps the best one. requestAllSource starts
 * the requests; each answer returns through its own callback, becomes an AdSource and passes
 * through receiveAdSource, which stores it, reports it, compares it with held_ and starts the
 * follow-up requests. What is finished or already uploaded is kept in AdSourceData, and the
 * progress of each request in AdSourceNetStates. A request is marked as sending before it goes
 * out, and its reply handler moves that state on.
 */
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"

#include <cstdlib>
#include <new>

#include "engine/assets/UserDefault.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceData.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceNetStates.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourcePlatformUtils.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceReferrer.h"
#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowAppConfig.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobResponseEvent.h"
#include "kestrow_sdk/KestRowClass/Conversion/AdMobSenders.h"
#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthLogSender.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/Net/NetAct.h"
#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace adsource {

namespace {

// Owned here through one reference, which destroyInstance gives back.
AdSourceUtils* instance = nullptr;
// Replies to a destroyed manager (tests) find another generation and are dropped.
uint64_t generation = 0;

AdSourceData* data() { return AdSourceData::getInstance(); }
AdSourceNetStates* states() { return AdSourceNetStates::getInstance(); }
UnityEventManager* unity() { return UnityEventManager::GetUnityEventManager(); }

std::string storedText(const char* key) { return engine::UserDefault::getInstance().getStringForKey(key, ""); }

// The data of actions 15 to 17: one JSON object in brackets, percent-encoded, since the
// library's text holds spaces that no URL may carry.
std::string requestData(const json11::Json& object) {
    return "&data=[" + UrlEncodeHelper::url_encode(object.dump()) + "]&test=1";
}

// True only for a body that parses as JSON and whose "status" is the number 1. An empty body, a
// parse error or the text "1" in place of the number counts as refused.
bool isAccepted(const std::string& body) {
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    return error.empty() && reply["status"].is_number() && reply["status"].number_value() == 1.0;
}

// Builds the log text prefix + user id + "_" + current second, so the lines of one S2S request can
// be matched by the user id.
std::string userIdLine(const char* prefix, const std::string& userId) {
    return prefix + userId + "_" + std::to_string(KestrowTool::getCurTimeSec());
}

// Wraps a reply step so that it runs only while the manager that sent the request still exists.
// The generation is copied when the request is made; after destroyInstance and a new getInstance
// the numbers differ, and the late reply does nothing.
template <class Step>
kestrow::NetCallback onLiveManager(Step step) {
    const uint64_t madeBy = generation;
    return [madeBy, step](const std::string& body) {
        if (instance && generation == madeBy) step(*instance, body);
    };
}

}  // namespace

AdSourceUtils* AdSourceUtils::getInstance() {
    if (!instance) {
        instance = new (std::nothrow) AdSourceUtils();
        ++generation;
        // Runs after the constructor, and only when the allocation succeeded; until then held_ is
        // null.
        if (instance) instance->init();
    }
    return instance;
}

void AdSourceUtils::destroyInstance() {
    if (instance) instance->release();
    instance = nullptr;
    ++generation;
}

AdSourceUtils::~AdSourceUtils() {
    // Gives back the reference taken in init or _updateMaxPrioritySource.
    if (held_) held_->release();
}

// Loads the best source stored by an earlier run, or an empty one when there is none.
// ignoreS2SUser and sendLogs read held_ without a null check and rely on this.
void AdSourceUtils::init() {
    held_ = data()->getMaxPrioritySource();
    if (!held_) held_ = AdSource::create();
    // The manager keeps its own reference; whoever replaces held_ must release it.
    if (held_) held_->retain();
}

// Drops the held source and loads it again from the store, without touching the try count or
// resend_.
void AdSourceUtils::__unitTestRereadCurrentMax() {
    if (held_) held_->release();
    held_ = nullptr;
    init();
}

// Compares the version of the first launch, not the running one. With a start version of 120, an
// install first launched at 118 stays off even after an update, and one first launched at 120 is
// on.
bool AdSourceUtils::isAttributionOn() const {
    return KestrowFile::getInstance()->getFirstVersionCode() >=
           KestrowAppConfig::getInstance()->getAdSourceStartAppVersion();
}

// Starts each source that is neither finished nor barred by its net state. It may be called
// repeatedly, because these checks skip the requests that are done.
void AdSourceUtils::requestAllSource() {
    if (!isAttributionOn()) return;
    if (!data()->isSourceRequestFinished(AdSourceFromType_FacebookApi) &&
        states()->isNetNeedSend(ADSOURCE_NET_TYPE_FacebookApi)) {
        // The state is set before the Java call; set afterwards, it would overwrite the state
        // written by an answer that arrived during the call.
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_FacebookApi, ADSOURCE_NET_STATE_Sending);
        AdSourcePlatformUtils::callFacebookApi();
    }
    // This source is asked only when the app configuration turns it on; the method makes its own
    // checks for tries and state.
    if (KestrowAppConfig::getInstance()->isRequestGoogleS2S()) callGoogleS2SAPI();
    callS2SApi();
    if (!data()->isSourceRequestFinished(AdSourceFromType_GoogleReferrerApi) &&
        states()->isNetNeedSend(ADSOURCE_NET_TYPE_GoogleReferrerApi)) {
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_GoogleReferrerApi, ADSOURCE_NET_STATE_Sending);
        AdSourcePlatformUtils::callGoogleReferrerApi();
    }
    // The broadcast has no finished mark and no net state here, so it is asked for at each call.
    AdSourcePlatformUtils::requestGoogleReferrerBroadcast();
}

// Sends "first_open" unless the source is finished, its net state forbids a send or the tries are
// used up. The try is counted in googleS2SAPICallback, so googleTries_ holds the number of
// replies, and after the fourth no further request goes out.
void AdSourceUtils::callGoogleS2SAPI() {
    if (googleTries_ >= kMaxGoogleTries || !states()->isNetNeedSend(ADSOURCE_NET_TYPE_GoogleS2S) ||
        data()->isSourceRequestFinished(AdSourceFromType_GoogleS2SApi)) {
        return;
    }
    KestrowAppConfig* config = KestrowAppConfig::getInstance();
    const std::string token = config->getGoogleS2SDeviceToken();
    const std::string linkId = config->getGoogleS2SLinkId();
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_GoogleS2S, ADSOURCE_NET_STATE_Sending);
    SendFirstOpenEvent(token.c_str(), linkId.c_str(), google_s2_sapi_callback);
}

// A reply that finds no manager is dropped.
void google_s2_sapi_callback(AdMobResponseEvent* response) {
    if (instance) instance->googleS2SAPICallback(response);
}

// Only the results "attributed" and "not attributed" finish the source. A null response or another
// result leaves it unfinished but still uses up one of the kMaxGoogleTries tries.
void AdSourceUtils::googleS2SAPICallback(AdMobResponseEvent* response) {
    ++googleTries_;
    if (response && response->GetResultType() == S2SRESULT_TYPE_NotAttributed) {
        // No attribution is a final answer too: there is nothing to store, but the question need
        // not be asked again.
        data()->setSourceReuestFinished(AdSourceFromType_GoogleS2SApi);
    } else if (response && response->GetResultType() == S2SRESULT_TYPE_Attributed) {
        data()->setSourceReuestFinished(AdSourceFromType_GoogleS2SApi);
        AdSource* source = AdSource::create(AdSourceFromType_GoogleS2SApi, response->GetChannel(),
                                            response->GetSubchannel(), response->GetMaterial(),
                                            response->GetCountry(), response->GetPrice(), "");
        receiveAdSource("google_s2s_api", source);
    }
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_GoogleS2S, ADSOURCE_NET_STATE_Answered);
}

// Asks the own service for its attribution. The stored advertising id is required; without it the
// method returns before it logs or changes the state, so a later call can still send.
void AdSourceUtils::callS2SApi() {
    if (data()->isSourceRequestFinished(AdSourceFromType_S2S) || !states()->isNetNeedSend(ADSOURCE_NET_TYPE_S2S)) {
        return;
    }
    const std::string idfa = storedText(IDFATool::kIdfaKey);
    if (idfa.empty()) return;
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onGotUserIDFA(idfa);
    // The same id goes into the request, the start line and, through the capture below, the lines
    // written for the reply.
    const std::string userId = KestrowFile::getInstance()->getRandomUUID();
    const json11::Json object = json11::Json::object{
        {"ia", idfa}, {"pn", KestrowPlatform::getInstance()->getPackageName()}, {"ud", userId}};
    unity()->UnityS2SSendLog(userIdLine("adsourceS2S_RequestStart_", userId));
    data()->addAndSaveLog("callS2SApi_start");
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_S2S, ADSOURCE_NET_STATE_Sending);
    RaveVeriNet::getInstance()->sendHttp(
        NET_ACT_ADSOURCE_S2S, requestData(object),
        onLiveManager([userId](AdSourceUtils& manager, const std::string& body) { manager.onS2SReply(userId, body); }),
        kRetries, kRetryDelay);
}

// Handles the reply in a fixed order: check the status, read the list, hand over the source, save
// the ids, send the session event, and finish last. A refused reply marks the request as failed
// and leaves the source unfinished.
void AdSourceUtils::onS2SReply(const std::string& userId, const std::string& body) {
    if (!isAccepted(body)) {
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_S2S, ADSOURCE_NET_STATE_Failed);
        unity()->UnityS2SSendLog(userIdLine("adsourceS2S_Response_Error_", userId));
        return;
    }
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    std::vector<std::string> items;
    // An element that is not a JSON string becomes "" but keeps its place, so the positions read
    // below still hold.
    for (const json11::Json& item : reply["data"].array_items()) items.push_back(item.string_value());
    if (items.size() != 9 && items.size() != 6) {
        unity()->UnityS2SSendLog(userIdLine("adsourceS2S_Response_JsonLenError_", userId));
        return;
    }
    // Nine items are channel, sub-channel, creative, country, price, campaign id, gamer id, game
    // id and install time. Six items leave out creative, country and price, so the campaign id
    // moves from index 5 to 2 and the install time from 8 to 5.
    const bool full = items.size() == 9;
    const std::string& channel = items[0];
    const std::string& campaignId = items[full ? 5 : 2];
    const std::string& gamerId = items[full ? 6 : 3];
    const std::string& gameId = items[full ? 7 : 4];
    const std::string& installTime = items[full ? 8 : 5];
    // An empty channel yields no source, but the ids and the install time are still saved and the
    // request still counts as finished. This runs before the session event below, which is queued
    // only if the current channel matches.
    if (!channel.empty()) {
        const float price = full ? static_cast<float>(std::strtod(items[4].c_str(), nullptr)) : 0.0f;
        AdSource* source = AdSource::create(AdSourceFromType_S2S, channel, items[1], full ? items[2] : "",
                                            full ? items[3] : "", price, campaignId);
        receiveAdSource("s2s", source);
    }
    // The install time and the ids must be saved before SendSessionEventByAuto, which reads the
    // time from the store and refuses to send while an id is missing.
    engine::UserDefault::getInstance().setIntegerForKey(UnityEventManager::kInstallTimeKey, string2Int(installTime));
    unity()->SaveActData(campaignId, gamerId, gameId);
    unity()->UnityS2SSendLog(
        userIdLine(full ? "adsourceS2S_Response_OKSaveID9_" : "adsourceS2S_Response_OKSaveID6_", userId));
    unity()->SendSessionEventByAuto();
    data()->addAndSaveLog("callS2SApi_finish", body);
    data()->setSourceReuestFinished(AdSourceFromType_S2S);
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_S2S, ADSOURCE_NET_STATE_Answered);
}

// Marks the source finished before it looks at the text, so an empty answer or "null" also ends
// the asking, without creating a source.
void AdSourceUtils::platformCallback_onFacebookApiGot(const std::string& answer) {
    KestrowTool::AdLog("attribution: social network answer \"%s\"", answer.c_str());
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_FacebookApi, ADSOURCE_NET_STATE_Answered);
    data()->setSourceReuestFinished(AdSourceFromType_FacebookApi);
    if (answer.empty() || answer == "null") return;
    std::string pid, video, country;
    float price = 0.0f;
    // A text without the expected prefix leaves the fields empty and the price 0; the source is
    // then created with only its channel.
    parseFacebookApiReferrer(answer, pid, video, country, price);
    receiveAdSource("facebook_api",
                    AdSource::create(AdSourceFromType_FacebookApi, "facebook", pid, video, country, price, ""));
}

// Shared end of both referrer paths. Only the "facebook" channel has campaign fields to read from
// the text; for other channels the source carries the channel alone, with empty fields and price
// 0.
void AdSourceUtils::receiveReferrer(AdSourceFromType fromType, const char* api, const std::string& channel,
                                    const std::string& referrer) {
    std::string pid, video, country;
    float price = 0.0f;
    if (channel == "facebook") parseFacebookApiReferrer(referrer, pid, video, country, price);
    receiveAdSource(api, AdSource::create(fromType, channel, pid, video, country, price, ""));
}

// The finished mark is set whatever the text holds, so a referrer without a known channel is not
// asked for again.
void AdSourceUtils::platformCallback_onGoogleReferrerApiGot(const std::string& referrer) {
    KestrowTool::AdLog("attribution: install referrer \"%s\"", referrer.c_str());
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_GoogleReferrerApi, ADSOURCE_NET_STATE_Answered);
    data()->setSourceReuestFinished(AdSourceFromType_GoogleReferrerApi);
    receiveReferrer(AdSourceFromType_GoogleReferrerApi, "google_ref_api", parseGoogleReferrerApi(referrer), referrer);
}

// Differs from the API path in that no state or finished mark is set, so each broadcast received
// is taken as a new answer.
void AdSourceUtils::platformCallback_onGoogleReferrerBroadcastGot(const std::string& referrer) {
    KestrowTool::AdLog("attribution: referrer broadcast \"%s\"", referrer.c_str());
    receiveReferrer(AdSourceFromType_GoogleBroadcast, "broadcast", parseGoogleReferrerBoradcast(referrer), referrer);
}

// The one path by which every answer enters. A null source, or an install for which attribution is
// off, is dropped before anything is stored or reported. The steps build on each other: store,
// report, compare, then the requests that read the stored and held sources.
void AdSourceUtils::receiveAdSource(const std::string& api, AdSource* source) {
    if (!source || !isAttributionOn()) return;
    // Stored first, because ignoreS2SUser and sendLogs read the sources back from AdSourceData.
    data()->saveAdSource(source);
    ad::AdWorthLogSender::getInstance()->onAdSourceGot(api, source->channel, source->subChannelFrom,
                                                       source->subChannelCreative, source->country, source->price,
                                                       "");
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onAdSourceGot(api, source->channel, source->subChannelFrom,
                                                                   source->subChannelCreative, source->country,
                                                                   source->price, source->campaignId);
    // The country refresh and the retention call are made only when this source became the held
    // one; a weaker answer is stored and reported but changes nothing here.
    if (_updateMaxPrioritySource(source)) {
        if (!source->country.empty()) ad::AdWorthUtils::getInstance()->refreshOnCountryChanged(source->country);
        AdSourcePlatformUtils::sendUserRetain();
    }
    // Must follow the update above, since it judges the priority of the held source.
    ignoreS2SUser();
    // A new answer outdates what was uploaded. The mark has to be cleared first, because sendLogs
    // returns at once while it is set.
    data()->setLogSynched(false);
    sendLogs();
    KestrowRetained::getInstance()->resetSendDay();
    KestrowRetained::getInstance()->handSendRequest();
}

// An empty held source gives way to any candidate, otherwise the priority must be strictly higher.
// If the held source has priority 3, a candidate with 3 is refused and one with 4 is taken, so
// among equals the earlier answer stays.
bool AdSourceUtils::_isNeedUpdateSource(const AdSource* candidate, const AdSource* held) const {
    if (!candidate) return false;
    if (!held || held->fromType == AdSourceFromType_None) return true;
    return candidate->getPriority() > held->getPriority();
}

bool AdSourceUtils::_updateMaxPrioritySource(AdSource* source) {
    if (!_isNeedUpdateSource(source, held_)) return false;
    // Retained before the old one is released, so the object survives even if source is the one
    // already held.
    source->retain();
    if (held_) held_->release();
    held_ = source;
    // Saved at once, so that init finds this source after a restart.
    data()->saveMaxPrioritySource(held_);
    return true;
}

// Tells the own service to disregard its answer. It is sent only if not yet confirmed, the held
// source outranks the S2S one, that source named a channel and an advertising id is stored. If one
// of these is lacking nothing changes, and the next received source tries again.
void AdSourceUtils::ignoreS2SUser() {
    if (data()->isIgnoreS2SRequestSent() || !states()->isNetNeedSend(ADSOURCE_NET_TYPE_IgnoreS2S)) return;
    if (held_->getPriority() <= AdSource::getPriorityByFromType(AdSourceFromType_S2S)) return;
    const std::string ownChannel = data()->getSource(AdSourceFromType_S2S)->channel;
    const std::string idfa = storedText(IDFATool::kIdfaKey);
    if (ownChannel.empty() || idfa.empty()) return;
    const json11::Json object = json11::Json::object{
        {"cn", ownChannel}, {"ia", idfa}, {"pn", KestrowPlatform::getInstance()->getPackageName()}};
    data()->addAndSaveLog("ignoreS2SUser_start");
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_IgnoreS2S, ADSOURCE_NET_STATE_Sending);
    RaveVeriNet::getInstance()->sendHttp(
        NET_ACT_ADSOURCE_IGNORE_S2S_USER, requestData(object),
        onLiveManager([](AdSourceUtils& manager, const std::string& body) { manager.onIgnoreReply(body); }), kRetries,
        kRetryDelay);
}

// Only an accepted reply sets the lasting mark that stops ignoreS2SUser; after a refusal the mark
// stays unset and the request remains open.
void AdSourceUtils::onIgnoreReply(const std::string& body) {
    data()->addAndSaveLog("ignoreS2SUser_finish", body);
    if (isAccepted(body)) {
        data()->onIgnoreS2SRequestSent();
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_IgnoreS2S, ADSOURCE_NET_STATE_Answered);
    } else {
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_IgnoreS2S, ADSOURCE_NET_STATE_Failed);
    }
}

// Uploads the held source and the stored answers in one request. It needs the real advertising id
// and the server's login date, and it returns without changing the net state while either is
// missing.
void AdSourceUtils::sendLogs() {
    if (data()->isLogSynched()) return;
    if (!states()->isNetNeedSend(ADSOURCE_NET_TYPE_SendLogs)) {
        // The data may have changed since the running upload was built, so the wish is noted and
        // onSendLogsReply sends again.
        resend_ = true;
        return;
    }
    const std::string idfaReal = storedText(IDFATool::kIdfaRealKey);
    if (idfaReal.empty()) return;
    const int serverDate = KestrowPlatform::getInstance()->getLongForKey(kServerLoginDateKey, 0);
    // 0 is the default for a date not stored yet; the date is requested from the Java side and
    // this call ends without an upload.
    if (serverDate == 0) {
        AdSourcePlatformUtils::requestServerDate();
        return;
    }
    const auto price = [](const AdSource* source) { return json11::Json(static_cast<double>(source->price)); };
    const AdSource* facebook = data()->getSource(AdSourceFromType_FacebookApi);
    const AdSource* own = data()->getSource(AdSourceFromType_S2S);
    const AdSource* broadcast = data()->getSource(AdSourceFromType_GoogleBroadcast);
    const AdSource* referrer = data()->getSource(AdSourceFromType_GoogleReferrerApi);
    // The values have no names, so their order and number are the format: 3 general, 5 held, 4
    // empty, 4 social network, 5 own service, 4 broadcast, 4 referrer and 1 empty make 30. Only
    // the held and own groups include the channel. Keep the empty places, or the values after them
    // shift.
    const json11::Json::array values = {
        serverDate, KestrowFile::getInstance()->getRandomUUID(), idfaReal,
        held_->channel, held_->subChannelFrom, held_->subChannelCreative, held_->country, price(held_),
        "", "", "", "",
        facebook->subChannelFrom, facebook->subChannelCreative, facebook->country, price(facebook),
        own->channel, own->subChannelFrom, own->subChannelCreative, own->country, price(own),
        broadcast->subChannelFrom, broadcast->subChannelCreative, broadcast->country, price(broadcast),
        referrer->subChannelFrom, referrer->subChannelCreative, referrer->country, price(referrer),
        "",
    };
    const json11::Json object =
        json11::Json::object{{"i", values}, {"p", KestrowPlatform::getInstance()->getPackageName()}};
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_SendLogs, ADSOURCE_NET_STATE_Sending);
    RaveVeriNet::getInstance()->sendHttp(
        NET_ACT_ADSOURCE_LOGS, requestData(object),
        onLiveManager([](AdSourceUtils& manager, const std::string& body) { manager.onSendLogsReply(body); }),
        kRetries, kRetryDelay);
}

// A refusal leaves the data unsynched and keeps a noted resend. After acceptance the data counts
// as synched only if no further upload was asked for meanwhile.
void AdSourceUtils::onSendLogsReply(const std::string& body) {
    if (!isAccepted(body)) {
        states()->onNetStateChanged(ADSOURCE_NET_TYPE_SendLogs, ADSOURCE_NET_STATE_Failed);
        return;
    }
    // Set before the resend below, because sendLogs checks this state.
    states()->onNetStateChanged(ADSOURCE_NET_TYPE_SendLogs, ADSOURCE_NET_STATE_Answered);
    if (resend_) {
        // Cleared before the call, since sendLogs may set it again.
        resend_ = false;
        sendLogs();
    } else {
        data()->setLogSynched(true);
    }
}

// The getters return empty values if held_ is null, which happens when no source could be created
// in init.
std::string AdSourceUtils::getCurrentChannel() const { return held_ ? held_->channel : ""; }
std::string AdSourceUtils::getCurrentSubChannelFrom() const { return held_ ? held_->subChannelFrom : ""; }
std::string AdSourceUtils::getCurrentSubChannelCreative() const { return held_ ? held_->subChannelCreative : ""; }
float AdSourceUtils::getCurrentPrice() const { return held_ ? held_->price : 0.0f; }
std::string AdSourceUtils::getCountryCode() const { return held_ ? held_->country : ""; }
std::string AdSourceUtils::getCurrentCountry() const { return held_ ? held_->country : ""; }

}  // namespace adsource
