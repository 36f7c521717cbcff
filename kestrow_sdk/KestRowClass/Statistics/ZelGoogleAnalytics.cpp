/*
 * Turns game, ad and purchase happenings into numbered JSON events and hands them to the
 * platform's Google Analytics call. The public event methods mostly just build parameters;
 * addOtherEventInfoAndSend checks the blacklist flag, takes the next number, adds the common
 * fields and sends. The first getInstance call restores the counter and the remembered values from
 * the settings store and registers the user. Registration, country, IP and IDFA events are held
 * back when the store shows they were already reported. Once the device id is matched with the
 * blacklist, events are dropped without taking a number.
 */
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/DeviceIdUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace zelAnalytics {

namespace {

// These names find the values kept by earlier runs. Renaming one makes its value look absent: the
// counter starts again from 0, or the registration, country, IP or IDFA event is sent once more.
constexpr const char* kLogIndexKey = "ana20201231_logindex";
constexpr const char* kRegisteredKey = "ana20201231_k1reg";
constexpr const char* kCountryKey = "ana20201231_k2cou";
constexpr const char* kIpKey = "onGotIPAndServerTime_ZelANAEventLog";
constexpr const char* kIdfaKey = "zelAnalytics_saveUserIdfa";

ZelGoogleAnalytics* instance = nullptr;

// The list is built on first use, so ids can be added before the analytics object exists, and it
// outlives destroyInstance.
std::vector<std::string>& blacklist() {
    static std::vector<std::string> ids;
    return ids;
}

engine::UserDefault& settings() { return engine::UserDefault::getInstance(); }

std::string localTimeText() {
    // localtime_r fills the caller's struct instead of a shared one. If the formatted text did not
    // fit the buffer, strftime would answer 0 and the result would be an empty string.
    const time_t now = static_cast<time_t>(engine::Clock::wallSeconds());
    struct tm local {};
    localtime_r(&now, &local);
    char text[64];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %X", &local);
    return std::string(text, length);
}

// The text read as a decimal integer: blanks skipped, an optional sign, the digits up to the first
// other character; 0 when there are none. Out-of-range values saturate.
int leadingInt(const std::string& text) {
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Where long is wider than int, these tests saturate the value: "3000000000" gives 2147483647.
    // Where both have the same width, strtol has already done so.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int scaledByThousand(float value) { return static_cast<int>(value * 1000.0f); }

// Answers the object as JSON text, not as a nested object: two of item 5 become the string {"5":2}
// inside the event. The ids are turned into text because JSON keys must be strings.
json11::Json itemsText(const std::map<int, int>& items) {
    json11::Json::object object;
    for (const auto& [id, count] : items) object[std::to_string(id)] = count;
    return json11::Json(object).dump();
}

}  // namespace

// Fills the table getAdTypeName reads. The numbers have gaps, such as 106 and 108, and a number in
// a gap has no name.
ZelGoogleAnalytics::ZelGoogleAnalytics()
    : adTypeNames_{
          {100, "AdType_Interstitial_Admob"},
          {101, "AdType_Interstitial_Facebook"},
          {102, "AdType_Interstitial_Chartboost"},
          {103, "AdType_Interstitial_Applovin"},
          {104, "AdType_Interstitial_Vungle"},
          {105, "AdType_Interstitial_Unity"},
          {107, "AdType_Interstitial_IronSource"},
          {109, "AdType_Interstitial_Facebook_Bid"},
          {110, "AdType_Interstitial_Criteo_Bid"},
          {206, "AdType_Native_Kestrow"},
          {300, "AdType_Video_Admob"},
          {301, "AdType_Video_Facebook"},
          {304, "AdType_Video_Vungle"},
          {305, "AdType_Video_Unity"},
          {306, "AdType_Video_Applovin"},
          {307, "AdType_Video_IronSource"},
          {308, "AdType_Video_Tapjoy"},
          {309, "AdType_Video_Facebook_Bid"},
          {400, "AdType_Banner_Admob"},
          {401, "AdType_Banner_Facebook"},
          {402, "AdType_Banner_Criteo_Bid"},
          {403, "AdType_Banner_Facebook_Bid"},
          {405, "AdType_Banner_Smaato"},
          {406, "AdType_Banner_Applovin"},
          {500, "AdType_Interstitial_Admob_Open"},
          {999, "AdType_Unknown"},
      } {}

ZelGoogleAnalytics* ZelGoogleAnalytics::getInstance() {
    if (instance != nullptr) return instance;
    // Registered before the start-up steps, so whatever they reach finds this object.
    instance = new (std::nothrow) ZelGoogleAnalytics();
    // Must come before _registUser, which already sends an event: with the counter still unset,
    // that event would take a wrong number and store it over the saved one. On a fresh install the
    // registration gets number 1.
    instance->logIndex_ = settings().getIntegerForKey(kLogIndexKey, 0);
    instance->_registUser();
    // Gives the first onAppPause a start to measure from even when no onAppResume came before it.
    instance->resumeTimeMs_ = engine::Clock::millisecondsSinceEpoch();
    // Loaded so that an id reported in an earlier run is recognised by onGotUserIDFA and not sent
    // again.
    instance->heldIdfa_ = settings().getStringForKey(kIdfaKey, "");
    KestrowPlatform::getInstance()->SetGoogleAnalyticsUserID(KestrowFile::getInstance()->getRandomUUID());
    const std::string deviceId = DeviceIdUtils::getDeviceId();
    // Compares with the ids listed so far, so those meant to count at start-up must be added
    // before the first getInstance call.
    if (!deviceId.empty()) instance->isInAnalyticsBlacklist(deviceId);
    return instance;
}

void ZelGoogleAnalytics::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void ZelGoogleAnalytics::addOtherEventInfoAndSend(ANA_LOG_EVENT_TYPE eventId, const Params& params) {
    // Leaving before the counter moves means a blacklisted device uses up no numbers.
    if (blacklisted_) return;
    ++logIndex_;
    // Written at every event, not at exit, so that the next start goes on from the last number:
    // after 41 comes 42, across restarts too.
    settings().setIntegerForKey(kLogIndexKey, logIndex_);

    json11::Json::object event{
        {"id", static_cast<int>(eventId)},
        {"idx", logIndex_},
        {"user_id", KestrowFile::getInstance()->getRandomUUID()},
        {"time", static_cast<int>(engine::Clock::wallSeconds())},
        {"local_time", localTimeText()},
        {"ver", KestrowPlatform::getInstance()->getAppVersion()},
        {"group", KestrowSdk::getInstance()->getGroup()},
    };
    // The parameters are written last, so one named like a common field, "time" for instance,
    // replaces that field in the event.
    for (const auto& [key, value] : params) event[key] = value;
    KestrowPlatform::getInstance()->SendGoogleAnalyticsEventLog(eventId, json11::Json(event).dump());
}

// Can only switch the flag on: a later id that is not listed does not lift an earlier match.
void ZelGoogleAnalytics::isInAnalyticsBlacklist(const std::string& deviceId) {
    KestrowTool::AdLog("idfa:%s", deviceId.c_str());
    if (deviceId.empty()) return;
    for (const std::string& listed : blacklist()) {
        if (listed == deviceId) {
            KestrowTool::AdLog("在统计黑名单里，不统计！");
            blacklisted_ = true;
            return;
        }
    }
}

// Adding an id silences nothing by itself; it counts from the next isInAnalyticsBlacklist call. A
// duplicate changes nothing, as the search stops at the first match.
void ZelGoogleAnalytics::addAnalyticsBlacklist(const std::string& deviceId) { blacklist().push_back(deviceId); }

void ZelGoogleAnalytics::_registUser() {
    if (settings().getBoolForKey(kRegisteredKey, false)) return;
    KestrowUserData* user = KestrowUserData::getInstance();
    const int firstVersion = user->getFirstAppVersion();
    // Equal versions mean the install began with the running version. With a first version of 12
    // and a running version of 15, the user came through an update and the other event is sent.
    const ANA_LOG_EVENT_TYPE event = firstVersion == user->getAppVersion() ? ANA_EVENT_REGISTER : ANA_EVENT_REGISTER_UPDATED;
    addOtherEventInfoAndSend(event, {{"first_ver", firstVersion}});
    // Set after the event, so a process that ends between the two registers again at its next
    // start instead of never.
    settings().setBoolForKey(kRegisteredKey, true);
}

void ZelGoogleAnalytics::onAdWorthCountryGot(const std::string& country) {
    // An empty stored value means that no country was reported yet and never counts as a match, so
    // the first country always passes. After that only a change is sent.
    const std::string stored = settings().getStringForKey(kCountryKey, "");
    if (!stored.empty() && stored == country) return;
    addOtherEventInfoAndSend(ANA_EVENT_COUNTRY, {{"country", country}});
    settings().setStringForKey(kCountryKey, country);
}

void ZelGoogleAnalytics::onLevelStart(int level) { addOtherEventInfoAndSend(ANA_EVENT_LEVEL_START, {{"level_id", level}}); }

void ZelGoogleAnalytics::onLevelEnd(int level, ANA_LEVEL_END_TYPE endType, int levelTimeSec, int moves) {
    Params params{{"level_id", level}, {"end_type", static_cast<int>(endType)}, {"level_time", levelTimeSec}};
    // The number of moves is sent for a won level only; for any other ending the key is absent,
    // not 0.
    if (endType == ANA_LEVEL_END_WIN) params["moves"] = moves;
    addOtherEventInfoAndSend(ANA_EVENT_LEVEL_END, params);
}

// The ecpm travels as whole thousandths here, whereas onBannerShowOrRefresh sends it unscaled
// under the same key.
void ZelGoogleAnalytics::onAdShow(const std::string& adId, float ecpm, int adType, const std::string& platform,
                                  const std::string& lessAdKey, const std::string& timing,
                                  const std::string& fbEncryptedCpm) {
    addOtherEventInfoAndSend(ANA_EVENT_AD_SHOW, {{"ad_id", adId},
                                                 {"ecpm", scaledByThousand(ecpm)},
                                                 {"ad_type", adType},
                                                 {"ad_platform", platform},
                                                 {"less_adkey", lessAdKey},
                                                 {"timing", timing},
                                                 {"fb_encrypted_cpm", fbEncryptedCpm}});
}

void ZelGoogleAnalytics::onAdClicked(const std::string& adId) {
    addOtherEventInfoAndSend(ANA_EVENT_AD_CLICKED, {{"ad_id", adId}});
}

void ZelGoogleAnalytics::onAdSourceGot(const std::string& api, const std::string& channel,
                                       const std::string& subChannelFrom, const std::string& subChannelCreative,
                                       const std::string& country, float price, const std::string& campaignId) {
    const size_t length = std::strlen(subChannelFrom.c_str());
    // Keeps at most 98 bytes, and nothing from an embedded nul on: a text of 98 bytes stays whole,
    // one of 120 is cut to its first 98.
    const std::string from = length < 99 ? subChannelFrom.substr(0, length) : subChannelFrom.substr(0, 98);
    addOtherEventInfoAndSend(ANA_EVENT_AD_SOURCE, {{"api", api},
                                                   {"channel", channel},
                                                   {"sub_channel_from", from},
                                                   {"sub_channel_creative", subChannelCreative},
                                                   {"country", country},
                                                   {"price", scaledByThousand(price)},
                                                   {"campaign_Id", campaignId}});
}

void ZelGoogleAnalytics::onAdShouldShow(ANA_AD_TYPE adType, const std::string& timing, int level) {
    addOtherEventInfoAndSend(ANA_EVENT_AD_SHOULD_SHOW,
                             {{"ad_type", static_cast<int>(adType)}, {"timing", timing}, {"level", level}});
}

void ZelGoogleAnalytics::onAppResume() {
    // Starts the session that the next onAppPause measures.
    resumeTimeMs_ = engine::Clock::millisecondsSinceEpoch();
    addOtherEventInfoAndSend(ANA_EVENT_APP_RESUME, {});
}

void ZelGoogleAnalytics::onAppPause() {
    const int64_t now = engine::Clock::millisecondsSinceEpoch();
    // Whole seconds with the rest dropped: 12999 ms are reported as 12.
    const int sessionSeconds = static_cast<int>((now - resumeTimeMs_) / 1000);
    // Moving the start forward keeps a second pause without a resume in between from counting the
    // same time again; it reports only the time since the first pause.
    resumeTimeMs_ = now;
    addOtherEventInfoAndSend(ANA_EVENT_APP_PAUSE, {{"session_time", sessionSeconds}});
}

void ZelGoogleAnalytics::onGotIPAndServerTime(const std::string& ip, int serverTime) {
    (void)serverTime;
    // Only the address decides. An empty one is skipped while nothing is stored, because the
    // default it is compared with is empty too.
    if (settings().getStringForKey(kIpKey, "") == ip) return;
    addOtherEventInfoAndSend(ANA_EVENT_IP_AND_SERVER_TIME, {{"ip", ip}});
    settings().setStringForKey(kIpKey, ip);
}

// The type arrives as text but is sent as a number: "3" becomes 3, and text without leading digits
// becomes 0. The other internal ad events that carry a type do the same.
void ZelGoogleAnalytics::onGetInternalAdConfig(const std::string& type, const std::string& adId) {
    addOtherEventInfoAndSend(ANA_EVENT_INTERNAL_AD_CONFIG, {{"type", leadingInt(type)}, {"ad_id", adId}});
}

void ZelGoogleAnalytics::onDownloadInternalAd(const std::string& type, const std::string& adId) {
    addOtherEventInfoAndSend(ANA_EVENT_INTERNAL_AD_DOWNLOAD, {{"type", leadingInt(type)}, {"ad_id", adId}});
}

void ZelGoogleAnalytics::onMapInternalAdShow(const std::string& adId) {
    addOtherEventInfoAndSend(ANA_EVENT_MAP_INTERNAL_AD_SHOW, {{"ad_id", adId}});
}

void ZelGoogleAnalytics::onLevelOverInternalAdTableShow(const std::string& adId) {
    addOtherEventInfoAndSend(ANA_EVENT_LEVEL_OVER_INTERNAL_AD_TABLE_SHOW, {{"ad_id", adId}});
}

void ZelGoogleAnalytics::onInternalAdInterstitialShow(const std::string& type, const std::string& adId, int result) {
    addOtherEventInfoAndSend(ANA_EVENT_INTERNAL_AD_INTERSTITIAL_SHOW,
                             {{"type", leadingInt(type)}, {"ad_id", adId}, {"result", result}});
}

void ZelGoogleAnalytics::onZelANACustomEvent(const std::string& eventName,
                                             const std::map<std::string, std::string>& args) {
    // Copying the texts into Params makes the call below choose the other overload, so both forms
    // share one way of building the event.
    Params values;
    for (const auto& [key, value] : args) values[key] = value;
    onZelANACustomEvent(eventName, values);
}

void ZelGoogleAnalytics::onZelANACustomEvent(const std::string& eventName, const Params& args) {
    json11::Json::object object;
    // The prefix keeps the caller's names apart from the rest: "coins" is sent as "zelctm_coins".
    for (const auto& [key, value] : args) object["zelctm_" + key] = value;
    // Written after the loop, so it wins over a caller's argument named "firstver". The version
    // goes as text here, but as a number in the registration event.
    object["zelctm_firstver"] = std::to_string(KestrowUserData::getInstance()->getFirstAppVersion());
    // The arguments stay a nested object under "args", so they cannot overwrite the common fields
    // of the event.
    addOtherEventInfoAndSend(ANA_EVENT_CUSTOM, {{"zelctm_event_name", eventName}, {"args", object}});
}

void ZelGoogleAnalytics::onInternetOKShouldShowAd(const std::string& adId) {
    addOtherEventInfoAndSend(ANA_EVENT_INTERNET_OK_SHOULD_SHOW_AD, {{"ad_id", adId}});
}

void ZelGoogleAnalytics::onGotUserIDFA(const std::string& idfa) {
    // Compared with the copy in memory, which getInstance loaded from the store; the two are
    // updated together below.
    if (idfa == heldIdfa_) return;
    heldIdfa_ = idfa;
    settings().setStringForKey(kIdfaKey, idfa);
    addOtherEventInfoAndSend(ANA_EVENT_USER_IDFA, {{"user_idfa", idfa}});
}

// Widening to double keeps the float's exact value, so 0.1f shows up in the event as
// 0.10000000149011612.
void ZelGoogleAnalytics::onZelAnalyticsEventPurchase(float value) {
    addOtherEventInfoAndSend(ANA_EVENT_PURCHASE, {{"zel_ad_purchase", static_cast<double>(value)}});
}

// The event number appears twice, as the common "id" and as the one parameter.
void ZelGoogleAnalytics::onZelAnalyticsEventNoParam(ANA_LOG_EVENT_TYPE eventId) {
    addOtherEventInfoAndSend(eventId, {{"event_type_int", static_cast<int>(eventId)}});
}

// Sends the same field as the other two purchase events; the event id alone tells the three apart.
void ZelGoogleAnalytics::onZelAnalyticsEventPurchase001(float value) {
    addOtherEventInfoAndSend(ANA_EVENT_PURCHASE_001, {{"zel_ad_purchase", static_cast<double>(value)}});
}

void ZelGoogleAnalytics::onZelAnalyticsEventPurchase01(float value) {
    addOtherEventInfoAndSend(ANA_EVENT_PURCHASE_01, {{"zel_ad_purchase", static_cast<double>(value)}});
}

void ZelGoogleAnalytics::onBannerShowOrRefresh(const std::string& adId, float ecpm, int showingTime,
                                               int showingOldTime, int showingNowTime) {
    addOtherEventInfoAndSend(ANA_EVENT_BANNER_SHOW_OR_REFRESH, {{"ad_id", adId},
                                                                {"ecpm", static_cast<double>(ecpm)},
                                                                {"showing_time", showingTime},
                                                                {"showing_oldtime", showingOldTime},
                                                                {"showing_nowtime", showingNowTime}});
}

void ZelGoogleAnalytics::onFacebookBannerBid(int oldTime, int lastLevelTime) {
    addOtherEventInfoAndSend(ANA_EVENT_FACEBOOK_BANNER_BID, {{"old_time", oldTime}, {"last_lvl_time", lastLevelTime}});
}

void ZelGoogleAnalytics::getReward(int timing, int levelId, const std::map<int, int>& items) {
    Params params{{"timing", timing}, {"level_id", levelId}};
    // Without items the key is left out instead of sent as "{}"; inAppPurchased and consume keep
    // the same rule.
    if (!items.empty()) params["items"] = itemsText(items);
    addOtherEventInfoAndSend(ANA_EVENT_GET_REWARD, params);
}

void ZelGoogleAnalytics::initPurchase(int sku, int timing, int levelId) {
    addOtherEventInfoAndSend(ANA_EVENT_INIT_PURCHASE, {{"sku", sku}, {"timing", timing}, {"level_id", levelId}});
}

void ZelGoogleAnalytics::inAppPurchased(int sku, int levelId, int timing, const std::map<int, int>& items) {
    Params params{{"sku", sku}, {"level_id", levelId}, {"timing", timing}};
    if (!items.empty()) params["items"] = itemsText(items);
    addOtherEventInfoAndSend(ANA_EVENT_IN_APP_PURCHASED, params);
}

void ZelGoogleAnalytics::consume(int sku, int count, int levelId, const std::map<int, int>& items) {
    Params params{{"sku", sku}, {"count", count}, {"level_id", levelId}};
    if (!items.empty()) params["items"] = itemsText(items);
    addOtherEventInfoAndSend(ANA_EVENT_CONSUME, params);
}

void ZelGoogleAnalytics::PaymentAction(int shopId, int timing, int action, int error) {
    addOtherEventInfoAndSend(ANA_EVENT_PAYMENT_ACTION,
                             {{"shop_id", shopId}, {"timing", timing}, {"action", action}, {"error", error}});
}

std::string ZelGoogleAnalytics::getAdTypeName(int adType) const {
    auto found = adTypeNames_.find(adType);
    // An unlisted number gives an empty string. The name "AdType_Unknown" comes back for 999 only,
    // so callers have to handle the empty answer themselves.
    return found == adTypeNames_.end() ? "" : found->second;
}

}  // namespace zelAnalytics
