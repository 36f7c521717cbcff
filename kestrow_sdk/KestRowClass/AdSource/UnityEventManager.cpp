/*
 * Reports session, purchase and ad-revenue events as GET requests, and keeps unconfirmed ones in
 * queues saved in the preference store. An event is recorded, marked as in flight, sent, and
 * removed from its queue only when onReply sees an accepted answer; otherwise a later scan or tick
 * sends it again. Events are queued only while the current attribution channel matches, and
 * sending needs the three ids from SaveActData. The in-flight lists live in memory only, so after
 * a restart whatever is still queued may be sent again.
 */
#include "kestrow_sdk/KestRowClass/AdSource/UnityEventManager.h"

#include <algorithm>
#include <memory>
#include <new>
#include <sstream>

#include "engine/assets/DeploymentSettings.h"
#include "engine/assets/UserDefault.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"
#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

UnityEventManager* instance = nullptr;
// Replies to a destroyed manager (tests) find another generation and are dropped.
uint64_t generation = 0;

engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
int32_t nowSeconds() { return KestrowTool::getCurTimeSec(); }
std::string encoded(const std::string& value) { return UrlEncodeHelper::url_encode(value); }
std::string advertisingId() { return IDFATool::getInstance()->getIDFAForUnity(); }

// Removes one occurrence and ignores an absent key. When a key is listed twice, for example two
// sessions in the same second, each reply takes away one.
template <class Key>
void eraseFirst(std::vector<Key>& list, const Key& key) {
    const auto found = std::find(list.begin(), list.end(), key);
    if (found != list.end()) list.erase(found);
}

template <class Key>
bool holds(const std::vector<Key>& list, const Key& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// [[key, value], ...] in ascending key order; keys written as 32-bit integers.
template <class Key>
std::string pairsText(const std::map<Key, float>& records) {
    json11::Json::array pairs;
    for (const auto& [key, value] : records) {
        // A record 1700 with value 0.5 becomes [[1700, 0.5]], the form readPairs takes back.
        pairs.push_back(json11::Json::array{static_cast<int>(key), static_cast<double>(value)});
    }
    return json11::Json(pairs).dump();
}

// Whatever its length (a long queue is kept, not dropped); an element that is not a pair of
// numbers is skipped.
template <class Key>
void readPairs(const std::string& text, std::map<Key, float>& records) {
    records.clear();
    std::string error;
    const json11::Json parsed = json11::Json::parse(text, error);
    // An empty or damaged text leaves the queue empty.
    if (!error.empty() || !parsed.is_array()) return;
    for (const json11::Json& pair : parsed.array_items()) {
        // The size is tested first; an element that is no array counts as size 0 and is skipped
        // here too.
        if (pair.array_items().size() < 2 || !pair[0].is_number() || !pair[1].is_number()) continue;
        records[static_cast<Key>(pair[0].int_value())] = static_cast<float>(pair[1].number_value());
    }
}

// Indexed by the number of the Kind value, so the names must stay in the order of that enum, and a
// new kind needs a new entry.
const char* kindName(int kind) {
    static const char* const names[] = {"SendSessionEvent", "SendPurchaseEvent", "SendAdRevenueEvent"};
    return names[kind];
}

}  // namespace

UnityEventManager* UnityEventManager::GetUnityEventManager() {
    if (!instance) {
        instance = new (std::nothrow) UnityEventManager();
        ++generation;
    }
    return instance;
}

void UnityEventManager::destroyInstance() {
    delete instance;
    instance = nullptr;
    ++generation;
}

// Restores ids, sums and queues from the store, so events left by an earlier run can go out again.
// Missing keys give empty texts and zeros.
UnityEventManager::UnityEventManager()
    : eventUrl_("https://" + engine::DeploymentSettings::getInstance().getText("attribution", "unityEventsHost", "") +
                kEventPath) {
    campaignId_ = store().getStringForKey(kCampaignIdKey, "");
    gamerId_ = store().getStringForKey(kGamerIdKey, "");
    gameId_ = store().getStringForKey(kGameIdKey, "");
    purchaseEcmpCount_ = store().getFloatForKey(kPurchaseSumKey, 0.0f);
    adRevenueEcmpCount_ = store().getFloatForKey(kAdRevenueSumKey, 0.0f);
    adRevenueOldTime_ = store().getIntegerForKey(kAdRevenueOldTimeKey, 0);
    readUnityEventRecordSession();
    readUnityEventRecordPurchase();
    readUnityEventRecordAdRevenue();
}

// The scheduled tick holds a bare pointer to this object and must end with it.
UnityEventManager::~UnityEventManager() { scheduler()->unscheduleAllForTarget(this); }

// Written to the members, which the URLs use, and to the store, from which the constructor
// restores them after a restart.
void UnityEventManager::SaveActData(const std::string& campaignId, const std::string& gamerId,
                                    const std::string& gameId) {
    campaignId_ = campaignId;
    gamerId_ = gamerId;
    gameId_ = gameId;
    store().setStringForKey(kCampaignIdKey, campaignId);
    store().setStringForKey(kGamerIdKey, gamerId);
    store().setStringForKey(kGameIdKey, gameId);
}

void UnityEventManager::UnityS2SSendLog(const std::string& text) { KestrowTool::AdLog("unity s2s: %s", text.c_str()); }

// Writes prefix + user id + "_" + current second + optional extra fields, the common form of this
// class's log lines.
void UnityEventManager::line(const char* prefix, const std::string& fields) {
    UnityS2SSendLog(std::string(prefix) + KestrowFile::getInstance()->getRandomUUID() + "_" +
                    std::to_string(nowSeconds()) + fields);
}

// Decides whether an event is put in a queue; sending itself does not ask for the channel but for
// the ids.
bool UnityEventManager::isUnityInstall() const {
    return adsource::AdSourceUtils::getInstance()->getCurrentChannel() == kChannel;
}

// A single missing id blocks every send, since all three go into each URL.
bool UnityEventManager::hasIds() const { return !campaignId_.empty() && !gamerId_.empty() && !gameId_.empty(); }

// Gathers the fields that all events share. The time is passed in and not read here, so a resent
// event keeps its original second. The install time is 0 until an S2S reply has stored one.
SessionEvent_st UnityEventManager::sessionEvent(int64_t ts) const {
    SessionEvent_st event;
    event.advertisingId = advertisingId();
    event.trackingEnabled = 1;
    event.platform = "android";
    event.storeId = KestrowPlatform::getInstance()->getPackageName();
    event.ts = ts;
    event.installTs = store().getIntegerForKey(kInstallTimeKey, 0);
    event.wasConversionAttributed = 1;
    return event;
}

// Takes the shared fields from sessionEvent and adds the amount and currency; also used for
// ad-revenue events.
PurchaseEvent_st UnityEventManager::purchaseEvent(int64_t ts, float value) const {
    const SessionEvent_st common = sessionEvent(ts);
    PurchaseEvent_st event;
    event.advertisingId = common.advertisingId;
    event.trackingEnabled = common.trackingEnabled;
    event.platform = common.platform;
    event.storeId = common.storeId;
    event.value = value;
    event.currency = "USD";
    event.ts = ts;
    event.installTs = common.installTs;
    event.wasConversionAttributed = common.wasConversionAttributed;
    return event;
}

// Without an advertising id the session is logged and dropped, not queued, unlike a purchase,
// which is recorded before that check.
void UnityEventManager::SendSessionEventByAuto() {
    if (advertisingId().empty()) {
        line("SendSessionEvent_ParaIDFAError_");
        return;
    }
    const SessionEvent_st event = sessionEvent(nowSeconds());
    // Recorded before sending, so a failed or lost request can be repeated by
    // scanUnityEventLogSend. The record is the same text that onReply later deletes.
    setNewEventRecordSession(std::to_string(event.ts));
    SendSessionEvent(&event, nullptr);
}

// Adds the worth to two independent sums, both saved at once so a restart loses nothing. The
// purchase sum becomes an event as soon as it exceeds 0.1: with 0.06 held, a worth of 0.05 makes
// 0.11, which is queued as one event, and the sum starts again at 0. The ad-revenue sum is left
// for tick().
void UnityEventManager::UnityPurchaseEventCountEcpm(float worth) {
    purchaseEcmpCount_ += worth;
    adRevenueEcmpCount_ += worth;
    store().setFloatForKey(kPurchaseSumKey, purchaseEcmpCount_);
    store().setFloatForKey(kAdRevenueSumKey, adRevenueEcmpCount_);
    // The float sum is compared as a double, so a sum of exactly 0.1f, slightly above 0.1, passes.
    // The negated form also stops a sum that is not a number.
    if (!(static_cast<double>(purchaseEcmpCount_) > 0.1)) return;
    const int32_t ts = nowSeconds();
    const float value = purchaseEcmpCount_;
    // Queued before the id check, so the amount is not lost when the id is missing; the next log
    // scan picks the record up.
    setNewEventRecordPurchase(ts, value);
    purchaseEcmpCount_ = 0.0f;
    store().setFloatForKey(kPurchaseSumKey, purchaseEcmpCount_);
    if (advertisingId().empty()) {
        line("SendPurchaseEvent_ParaIDFAError_");
        return;
    }
    const PurchaseEvent_st event = purchaseEvent(ts, value);
    SendPurchaseEvent(&event, nullptr);
}

void UnityEventManager::scanUnityEventRevenue() {
    if (!instance) return;
    UnityEventManager* manager = instance;
    // Removing the old timer first leaves a single tick running however often this is called, and
    // restarts its interval.
    scheduler()->unschedule(kTickKey, manager);
    scheduler()->schedule([manager](float) { manager->tick(); }, manager, kTickInterval, false, kTickKey);
}

// Works in two steps: turn the collected sum into a queued record when the gap has passed, then
// send the oldest record if none is in flight. The second step also runs when the first did
// nothing, which is how refused events are repeated.
void UnityEventManager::tick() {
    const int32_t now = nowSeconds();
    // A sum of zero does not move the time mark, so the first revenue after a quiet spell is taken
    // at the next tick.
    if (now - adRevenueOldTime_ > kAdRevenueGapSeconds && adRevenueEcmpCount_ > 0.0f) {
        adRevenueOldTime_ = now;
        store().setIntegerForKey(kAdRevenueOldTimeKey, adRevenueOldTime_);
        // A sum of 250 is queued as 0.25.
        const float revenue = adRevenueEcmpCount_ / 1000.0f;
        adRevenueEcmpCount_ = 0.0f;
        store().setFloatForKey(kAdRevenueSumKey, adRevenueEcmpCount_);
        setNewEventRecordAdRevenue(nowSeconds(), revenue);
    }
    // One ad-revenue event at a time: the next waits until onReply has cleared the in-flight list.
    // A refused record stays first in the map and is tried again at the next tick.
    if (!adRevenueSending_.empty() || adRevenueRecords_.empty()) return;
    const auto& [ts, value] = *adRevenueRecords_.begin();
    if (advertisingId().empty()) {
        line("SendAdRevenueEvent_ParaIDFAError_");
        return;
    }
    // The event copies the time and value, so it does not depend on the map entry, which the reply
    // may erase.
    const PurchaseEvent_st event = purchaseEvent(ts, value);
    SendAdRevenueEvent(&event, nullptr);
}

// Sends the queued sessions and purchases that are not already in flight; ad revenue is left to
// tick(). It loops over copies, because an accepted reply erases entries from the real queues.
void UnityEventManager::scanUnityEventLogSend() {
    const std::vector<std::string> sessions = sessionRecords_;
    for (const std::string& record : sessions) {
        // Skipping records in flight keeps one event from being sent twice while its reply is
        // awaited.
        if (holds(sessionSending_, record)) continue;
        if (advertisingId().empty()) {
            line("SendSessionEvent_ParaIDFAError_");
            continue;
        }
        const SessionEvent_st event = sessionEvent(string2Int(record));
        SendSessionEvent(&event, nullptr);
    }
    const std::map<int32_t, float> purchases = purchaseRecords_;
    for (const auto& [ts, value] : purchases) {
        if (holds(purchaseSending_, ts)) continue;
        if (advertisingId().empty()) {
            line("SendPurchaseEvent_ParaIDFAError_");
            continue;
        }
        const PurchaseEvent_st event = purchaseEvent(ts, value);
        SendPurchaseEvent(&event, nullptr);
    }
}

// Common gate of the three senders. It logs the attempt, then refuses if an id or the event is
// missing. A refusal comes before the in-flight mark is set, so a queued record stays free for the
// next scan.
bool UnityEventManager::startSend(Kind kind, bool hasEvent) {
    const std::string name = kindName(static_cast<int>(kind));
    line((name + "_Start_").c_str());
    if (!hasIds()) {
        line((name + "_ParaIDError_").c_str());
        return false;
    }
    if (!hasEvent) {
        line((name + "_ParaEventError_").c_str());
        return false;
    }
    return true;
}

void UnityEventManager::SendSessionEvent(const SessionEvent_st* event, void*) {
    const int32_t sendSecond = nowSeconds();
    if (!startSend(Kind::Session, event != nullptr)) return;
    // Marked before the request goes out, so the reply always finds its entry to clear.
    sessionSending_.push_back(std::to_string(event->ts));
    send(Kind::Session, FormatSessionUrl(event), event->ts, 0.0f, sendSecond);
}

void UnityEventManager::SendPurchaseEvent(const PurchaseEvent_st* event, void*) {
    const int32_t sendSecond = nowSeconds();
    if (!startSend(Kind::Purchase, event != nullptr)) return;
    // Purchases are keyed by 32-bit seconds, so the same narrowing is used here and in onReply.
    purchaseSending_.push_back(static_cast<int32_t>(event->ts));
    send(Kind::Purchase, FormatPurchaseUrl(event), event->ts, event->value, sendSecond);
}

void UnityEventManager::SendAdRevenueEvent(const PurchaseEvent_st* event, void*) {
    const int32_t sendSecond = nowSeconds();
    if (!startSend(Kind::AdRevenue, event != nullptr)) return;
    adRevenueSending_.push_back(event->ts);
    send(Kind::AdRevenue, FormatAdRevenueUrl(event), event->ts, event->value, sendSecond);
}

// The callback copies the kind, time and amount, because the caller's event is a local object that
// is gone when the reply arrives. Replies to an earlier manager are dropped by the generation
// check.
void UnityEventManager::send(Kind kind, const std::string& url, int64_t ts, float value, int32_t sendSecond) {
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->setUrl(url);
    request->setRequestType(engine::net::HttpRequest::Type::GET);
    const uint64_t madeBy = generation;
    request->setResponseCallback(
        [madeBy, kind, ts, value, sendSecond](engine::net::HttpClient*, const engine::net::HttpResponse* response) {
            if (instance && generation == madeBy) instance->onReply(kind, ts, value, sendSecond, response);
        });
    engine::net::HttpClient::getInstance()->send(request);
}

// Accepted means a successful transfer with code 200. Only then is the queued record deleted,
// whereas the in-flight mark is cleared in both cases, which makes a refused event eligible for
// another try. A null response counts as refused.
void UnityEventManager::onReply(Kind kind, int64_t ts, float value, int32_t sendSecond,
                                const engine::net::HttpResponse* response) {
    const bool accepted = response && response->isSucceed() && response->getResponseCode() == 200;
    const std::string body = response ? response->getResponseDataString() : "";
    std::string fields = "_" + std::to_string(ts);
    // The amount is logged only for accepted events that carry one, between the event time and the
    // second of sending.
    if (accepted && kind != Kind::Session) fields += "_" + to_string_with_precision(value);
    fields += "_" + std::to_string(sendSecond);
    const std::string name = kindName(static_cast<int>(kind));
    UnityS2SSendLog(body + name + (accepted ? "_OK_" : "_Error_") + KestrowFile::getInstance()->getRandomUUID() +
                    "_" + std::to_string(nowSeconds()) + fields);
    switch (kind) {
        case Kind::Session:
            if (accepted) deleteRecordAboutSession(std::to_string(ts));
            deleteSessionSendingRecord(std::to_string(ts));
            break;
        case Kind::Purchase:
            if (accepted) deleteRecordAboutPurchase(static_cast<int32_t>(ts));
            deletePurchaseSendingRecord(static_cast<int32_t>(ts));
            break;
        case Kind::AdRevenue:
            if (accepted) deleteRecordAboutAdRevenue(ts);
            deleteAdRevenueSendingRecord(ts);
            break;
    }
}

// First part of the query, ending in "&" so that the event's own pairs can follow directly. The id
// pair is left out when the id is empty; its name is "aid" for the platform "android" and "ifa"
// otherwise.
std::string UnityEventManager::commonPairs(const std::string& id, int32_t trackingEnabled, const std::string& platform,
                                           const std::string& storeId) const {
    std::string pairs;
    if (!id.empty()) pairs += (platform == "android" ? "aid=" : "ifa=") + encoded(id) + "&";
    pairs += "tracking_enabled=" + std::to_string(trackingEnabled) + "&campaign_id=" + encoded(campaignId_) +
             "&game_id=" + encoded(gameId_) + "&platform=" + encoded(platform) + "&store_id=" + encoded(storeId) + "&";
    return pairs;
}

// Last part of the query, therefore without a closing "&".
std::string UnityEventManager::closingPairs(int64_t ts, int64_t installTs, int32_t wasConversionAttributed) const {
    return "ts=" + std::to_string(ts) + "&install_ts=" + std::to_string(installTs) +
           "&was_conversion_attributed=" + std::to_string(wasConversionAttributed) + "&gamer_id=" + encoded(gamerId_);
}

// A null event gives an empty URL. The ids come from the manager's current members, so a resent
// event carries the latest ones.
std::string UnityEventManager::FormatSessionUrl(const SessionEvent_st* event) const {
    if (!event) return "";
    return eventUrl_ + commonPairs(event->advertisingId, event->trackingEnabled, event->platform, event->storeId) +
           "event=session&" + closingPairs(event->ts, event->installTs, event->wasConversionAttributed);
}

// The amount is written with 3 significant digits, not 3 decimals: 12.345 becomes "12.3" and
// 0.12345 becomes "0.123".
std::string UnityEventManager::FormatPurchaseUrl(const PurchaseEvent_st* event) const {
    if (!event) return "";
    return eventUrl_ + commonPairs(event->advertisingId, event->trackingEnabled, event->platform, event->storeId) +
           "event=purchase&value=" + encoded(to_string_with_precision(event->value, 3)) +
           "&currency=" + encoded(event->currency) + "&" +
           closingPairs(event->ts, event->installTs, event->wasConversionAttributed);
}

// Same layout as a purchase but with 6 significant digits, since amounts divided by 1000 are
// small: 0.1234567 becomes "0.123457".
std::string UnityEventManager::FormatAdRevenueUrl(const PurchaseEvent_st* event) const {
    if (!event) return "";
    return eventUrl_ + commonPairs(event->advertisingId, event->trackingEnabled, event->platform, event->storeId) +
           "event=ad_revenue&value=" + encoded(to_string_with_precision(event->value, 6)) +
           "&currency=" + encoded(event->currency) + "&" +
           closingPairs(event->ts, event->installTs, event->wasConversionAttributed);
}

std::string UnityEventManager::to_string_with_precision(float value, int precision) {
    std::ostringstream text;
    // The classic locale keeps the decimal point a "." whatever global locale is set; it has to be
    // in place before the value is written.
    text.imbue(std::locale::classic());
    text.precision(precision);
    text << value;
    return text.str();
}

// Ignored for installs from another channel; such a session is still sent once by its caller, but
// not repeated.
void UnityEventManager::setNewEventRecordSession(const std::string& ts) {
    if (ts.empty() || !isUnityInstall()) return;
    sessionRecords_.push_back(ts);
    saveUnityEventRecordSession();
}

// Removes one matching entry and saves the whole queue again.
void UnityEventManager::deleteRecordAboutSession(const std::string& ts) {
    if (ts.empty()) return;
    eraseFirst(sessionRecords_, ts);
    saveUnityEventRecordSession();
}

void UnityEventManager::deleteSessionSendingRecord(const std::string& ts) {
    if (!ts.empty()) eraseFirst(sessionSending_, ts);
}

// Each record is followed by a star, so the seconds 100 and 101 are saved as "100*101*". A record
// must not contain a star itself.
void UnityEventManager::saveUnityEventRecordSession() {
    std::string text;
    for (const std::string& record : sessionRecords_) text += record + "*";
    store().setStringForKey(kSessionQueueKey, text);
}

// Reverses the save: "100*101*" gives two records, and the closing star adds no empty one because
// the loop stops at the end of the text. A last piece without a star is kept as well.
void UnityEventManager::readUnityEventRecordSession() {
    sessionRecords_.clear();
    const std::string text = store().getStringForKey(kSessionQueueKey, "");
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('*', start);
        if (end == std::string::npos) {
            sessionRecords_.push_back(text.substr(start));
            break;
        }
        sessionRecords_.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Stores the amount under its second and saves the queue. Times of 0 or below are refused, as in
// the two delete methods, so no record can get in that they would not remove.
void UnityEventManager::setNewEventRecordPurchase(int32_t ts, float value) {
    if (ts <= 0 || !isUnityInstall()) return;
    purchaseRecords_[ts] = value;
    saveUnityEventRecordPurchase();
}

void UnityEventManager::deleteRecordAboutPurchase(int32_t ts) {
    if (ts <= 0) return;
    purchaseRecords_.erase(ts);
    saveUnityEventRecordPurchase();
}

// Changes only the list in memory; the saved queue is not involved.
void UnityEventManager::deletePurchaseSendingRecord(int32_t ts) {
    if (ts > 0) eraseFirst(purchaseSending_, ts);
}

void UnityEventManager::saveUnityEventRecordPurchase() {
    store().setStringForKey(kPurchaseQueueKey, pairsText(purchaseRecords_));
}

void UnityEventManager::readUnityEventRecordPurchase() {
    readPairs(store().getStringForKey(kPurchaseQueueKey, ""), purchaseRecords_);
}

// Keyed by 64-bit seconds in an ordered map, which lets tick() take the oldest record from the
// front.
void UnityEventManager::setNewEventRecordAdRevenue(int64_t ts, float value) {
    if (ts <= 0 || !isUnityInstall()) return;
    adRevenueRecords_[ts] = value;
    saveUnityEventRecordAdRevenue();
}

void UnityEventManager::deleteRecordAboutAdRevenue(int64_t ts) {
    if (ts <= 0) return;
    adRevenueRecords_.erase(ts);
    saveUnityEventRecordAdRevenue();
}

// Clearing the mark is what allows tick() to send the next record.
void UnityEventManager::deleteAdRevenueSendingRecord(int64_t ts) {
    if (ts > 0) eraseFirst(adRevenueSending_, ts);
}

void UnityEventManager::saveUnityEventRecordAdRevenue() {
    store().setStringForKey(kAdRevenueQueueKey, pairsText(adRevenueRecords_));
}

// Replaces the records in memory with the stored ones; called from the constructor, before
// anything is in flight.
void UnityEventManager::readUnityEventRecordAdRevenue() {
    readPairs(store().getStringForKey(kAdRevenueQueueKey, ""), adRevenueRecords_);
}
