/*
 * Keeps the game's persistent counters, flags and texts in the platform key-value store, each
 * under a fixed or a numbered key. Reads take one of two paths: values used often go through
 * in-memory copies that are filled on first need, while per-day and per-level records and larger
 * texts are fetched from the store on every call. Setters of cached values update the memory copy
 * and the store together, so the two agree within a run. The one deliberate exception is the
 * first-launch mark, whose cached and stored values differ until the process restarts. Advertising
 * lists are encrypted before they are stored and decrypted on reading.
 */
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/base/Clock.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {

// No lock guards this pointer or the caches behind it, so callers have to stay on one thread.
KestrowFile* instance = nullptr;

KestrowPlatform* store() { return KestrowPlatform::getInstance(); }

// The format must hold exactly one int conversion, because value is the only argument passed. For
// example, "PlayNumForLevel:%d" with 12 gives "PlayNumForLevel:12". The buffer cuts a key at 63
// characters, so new formats must stay well below that or different numbers could share a key.
std::string keyOf(const char* format, int value) {
    char key[64];
    std::snprintf(key, sizeof key, format, value);
    return key;
}

// A cache entry with this value counts as not loaded yet. A stored -1 is therefore still returned
// correctly, but is read from the store again on every call.
constexpr int kUnloaded = -1;

}  // namespace

KestrowFile* KestrowFile::getInstance() {
    if (instance == nullptr) {
        // Seeds the C random generator each time an instance is created, so creating one again
        // after destroyInstance() also restarts the rand() sequence.
        std::srand(static_cast<unsigned>(engine::Clock::wallSeconds()));
        // A failed allocation gives null instead of an exception; the next call then tries again.
        instance = new (std::nothrow) KestrowFile();
    }
    return instance;
}

// Dropping the instance drops its caches too, so the next getInstance() starts by reading the
// store again. The pointer must be cleared, since getInstance() creates a new object only when it
// is null.
void KestrowFile::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// --- typed forwards ---------------------------------------------------------------------------------

void KestrowFile::setPlatformIntForKey(const std::string& key, int value) { store()->setIntForKey(key, value); }
int KestrowFile::getPlatformIntForKey(const std::string& key) { return store()->getIntForKey(key, 0); }
int KestrowFile::getPlatformIntForKey(const std::string& key, int defaultValue) {
    return store()->getIntForKey(key, defaultValue);
}
void KestrowFile::setPlatformStringForKey(const std::string& key, const std::string& value) {
    store()->setStringForKey(key, value);
}
std::string KestrowFile::getPlatformStringForKey(const std::string& key) { return store()->getStringForKey(key); }
void KestrowFile::setPlatformBoolForKey(const std::string& key, bool value) { store()->setBoolForKey(key, value); }
bool KestrowFile::getPlatformBoolForKey(const std::string& key) { return store()->getBoolForKey(key); }

// --- caches -----------------------------------------------------------------------------------------

int KestrowFile::cachedInt(const std::string& key, int defaultValue) {
    // The value found in the store, or the default, is cached under the key. After that the cached
    // value wins, so a key should be read with the same default everywhere: once 0 is cached, a
    // later call passing -2 still gets 0.
    auto found = intCache_.find(key);
    if (found != intCache_.end() && found->second != kUnloaded) return found->second;
    const int value = getPlatformIntForKey(key, defaultValue);
    intCache_[key] = value;
    return value;
}

// Writes memory and store in one step. Writing a cached key directly to the store would leave
// cachedInt() returning the old number for the rest of the run.
void KestrowFile::storeInt(const std::string& key, int value) {
    intCache_[key] = value;
    setPlatformIntForKey(key, value);
}

// Loads the stored count before adding, so totals continue across runs: with 4 stored and an
// amount of 3, both cache and store end up at 7.
void KestrowFile::addInt(const std::string& key, int amount) { storeInt(key, cachedInt(key) + amount); }

// On a first run the store gives 0, the cache keeps 0 and the store receives 1, so every call in
// that run returns true. The next run reads 1 and returns false. Using storeInt() here would put 1
// in the cache and flip the answer after the first call.
bool KestrowFile::isFirstLaunchGame() {
    constexpr const char* kKey = "isNewUser_1";
    auto found = intCache_.find(kKey);
    if (found != intCache_.end() && found->second != kUnloaded) return found->second == 0;
    const int stored = getPlatformIntForKey(kKey, 0);
    intCache_[kKey] = stored;
    if (stored != 0) return false;
    // The mark is stored for the next run; this run keeps answering from the cache.
    setPlatformIntForKey(kKey, 1);
    return true;
}

int KestrowFile::getLastSendAdShowDay() { return cachedInt("LastAdShowDay"); }
void KestrowFile::setLastSendAdShowDay(int day) { storeInt("LastAdShowDay", day); }

bool KestrowFile::getAdVipUserSend() {
    // Only true is remembered; while the flag is false, each call asks the store again.
    if (!adVipUserSend_) adVipUserSend_ = getPlatformBoolForKey("isAdVipUserSend");
    return adVipUserSend_;
}

void KestrowFile::setAdVipUserSend(bool sent) {
    adVipUserSend_ = sent;
    setPlatformBoolForKey("isAdVipUserSend", sent);
}

int KestrowFile::gLSN() { return cachedInt("mLSN"); }
void KestrowFile::aLSN() { addInt("mLSN"); }
int KestrowFile::gLFN() { return cachedInt("mLFN"); }
void KestrowFile::aLFN() { addInt("mLFN"); }
int KestrowFile::gASSN() { return cachedInt("mASSN"); }
void KestrowFile::aASSN() { addInt("mASSN"); }

int KestrowFile::getMaxLevel() { return cachedInt("CurMaxLevel"); }
void KestrowFile::setMaxLevel(int level) {
    // The maximum only rises: with 12 stored, passing 9 changes nothing and passing 13 stores 13.
    if (level > getMaxLevel()) storeInt("CurMaxLevel", level);
}

int KestrowFile::getTotalAdShowNum() { return cachedInt("TotalAdShowNum"); }
void KestrowFile::addTotalAdShowNum() { addInt("TotalAdShowNum"); }
int KestrowFile::getTotalInterstitialAdClickNum() { return cachedInt("TotalInterstitialAdClickNum"); }
void KestrowFile::addTotalInterstitialAdClickNum() { addInt("TotalInterstitialAdClickNum"); }
// The per-network counters end in 0 for admob and 1 for facebook and are independent of the
// overall one. Adding to one does not change the other, so a caller that wants both must add to
// both.
int KestrowFile::getTotalInterstitialAdClickNum_admob() { return cachedInt("TotalInterstitialAdClickNum0"); }
void KestrowFile::addTotalInterstitialAdClickNum_admob() { addInt("TotalInterstitialAdClickNum0"); }
int KestrowFile::getTotalInterstitialAdClickNum_facebook() { return cachedInt("TotalInterstitialAdClickNum1"); }
void KestrowFile::addTotalInterstitialAdClickNum_facebook() { addInt("TotalInterstitialAdClickNum1"); }
int KestrowFile::getTotalInterstitialAdValidClickNum() { return cachedInt("TotalInterstitialAdValidClickNum"); }
void KestrowFile::addTotalInterstitialAdValidClickNum() { addInt("TotalInterstitialAdValidClickNum"); }
int KestrowFile::getTotalInterstitialAdValidClickNum_admob() { return cachedInt("TotalInterstitialAdValidClickNum0"); }
void KestrowFile::addTotalInterstitialAdValidClickNum_admob() { addInt("TotalInterstitialAdValidClickNum0"); }
int KestrowFile::getTotalInterstitialAdValidClickNum_facebook() {
    return cachedInt("TotalInterstitialAdValidClickNum1");
}
void KestrowFile::addTotalInterstitialAdValidClickNum_facebook() { addInt("TotalInterstitialAdValidClickNum1"); }
int KestrowFile::getTotalBannerAdClickNum() { return cachedInt("TotalBannerAdClickNum"); }
void KestrowFile::addTotalBannerAdClickNum() { addInt("TotalBannerAdClickNum"); }

int KestrowFile::getFirstVersionCode() { return cachedInt("StatisticsFirstVersionCode"); }
// Writes unconditionally, so the caller decides when it counts as the first version; a later call
// replaces the number.
void KestrowFile::saveFirstVersionCode() { storeInt("StatisticsFirstVersionCode", store()->getAppVersion()); }

bool KestrowFile::isDeviceInfoSendFinished_levelStatistics() { return cachedInt("isSendDeviceInfoFinished") != 0; }
void KestrowFile::setDeviceInfoSendFinish_levelStatistics() { storeInt("isSendDeviceInfoFinished", 1); }
// The default -1 tells "never decided" from a stored 0. It equals kUnloaded, so the store is asked
// again until a state has been set.
int KestrowFile::getLevelStatisticsUserState() { return cachedInt("isLevelStatisticsUserState", -1); }
void KestrowFile::setLevelStatisticsUser(int state) { storeInt("isLevelStatisticsUserState", state); }
int KestrowFile::getGTStatisticsUserState() { return cachedInt("IsGTStatisticsUserState", -1); }
void KestrowFile::setGTStatisticsUser(int state) { storeInt("IsGTStatisticsUserState", state); }
int KestrowFile::getGT2StatisticsUserState() { return cachedInt("IsGT2StatisticsUserState", -1); }
void KestrowFile::setGT2StatisticsUser(int state) { storeInt("IsGT2StatisticsUserState", state); }
// Unlike the -1 defaults around it, -2 differs from kUnloaded, so an unset state is cached after
// the first read.
int KestrowFile::getIs2DayLoginUser() { return cachedInt("Is2DayLoginUser", -2); }
void KestrowFile::setIs2DayLoginUser(int state) { storeInt("Is2DayLoginUser", state); }
int KestrowFile::getPrivacyPromptState() { return cachedInt("PrivacyPromptState", -1); }
void KestrowFile::setPrivacyPromptState(int state) { storeInt("PrivacyPromptState", state); }
int KestrowFile::getIsEUCountryState() { return cachedInt("IsEUCountryState", -1); }
void KestrowFile::setIsEUCountryState(int state) { storeInt("IsEUCountryState", state); }

// Looks in memory, then in the store, and creates a 50-character id only when both are empty.
// Saving it at once is what keeps the id the same in later runs.
std::string KestrowFile::getRandomUUID() {
    if (randomUUID_.empty()) randomUUID_ = getPlatformStringForKey("RandomUUID");
    if (randomUUID_.empty()) {
        randomUUID_ = KestrowTool::randomString(50);
        setPlatformStringForKey("RandomUUID", randomUUID_);
    }
    return randomUUID_;
}

std::string KestrowFile::getDeviceId() {
    // An empty id counts as not loaded, so the store is asked on each call until an id is there.
    if (deviceId_.empty()) deviceId_ = getPlatformStringForKey("UserDeviceId");
    return deviceId_;
}

void KestrowFile::setDeviceId(const std::string& deviceId) {
    deviceId_ = deviceId;
    setPlatformStringForKey("UserDeviceId", deviceId);
}

int KestrowFile::getFirstLaunchMin() { return cachedInt("KestrowFirstLaunchMin"); }
void KestrowFile::setFirstLaunchMin(int minute) { storeInt("KestrowFirstLaunchMin", minute); }
// Integer division drops the remaining seconds: 125 seconds becomes minute 2.
void KestrowFile::saveCurTimeToFirstLaunchMin() { setFirstLaunchMin(KestrowTool::getCurTimeSec() / 60); }
int KestrowFile::getFirstLaunchSec() { return cachedInt("KestrowFirstLaunchSec"); }
void KestrowFile::setFirstLaunchSec(int second) { storeInt("KestrowFirstLaunchSec", second); }
void KestrowFile::saveCurTimeToFirstLaunchSec() { setFirstLaunchSec(KestrowTool::getCurTimeSec()); }
int KestrowFile::getGameTotalTimeSec() { return cachedInt("KestrowGameTotalTimeSec"); }
void KestrowFile::addGameTotalTimeSec(int seconds) { addInt("KestrowGameTotalTimeSec", seconds); }
int KestrowFile::getLevelTotalTimeSec() { return cachedInt("KestrowLevelTotalTimeSec"); }
void KestrowFile::addLevelTotalTimeSec(int seconds) { addInt("KestrowLevelTotalTimeSec", seconds); }
int KestrowFile::getLoginGameNum() { return cachedInt("KestrowLoginGameNum"); }
void KestrowFile::addLoginGameNum() { addInt("KestrowLoginGameNum"); }
int KestrowFile::getCurLevel() { return cachedInt("KestrowCurrentLevel"); }
void KestrowFile::setCurLevel(int level) { storeInt("KestrowCurrentLevel", level); }

// Only a stored 1 counts as finished. This flag has its own key, separate from the
// _levelStatistics one, so setting either leaves the other as it was.
bool KestrowFile::isDeviceInfoSendFinished() {
    if (!deviceInfoSendFinished_) deviceInfoSendFinished_ = getPlatformIntForKey("UserBehaviorIsDeviceInfoSendFinished", 0) == 1;
    return deviceInfoSendFinished_;
}

void KestrowFile::setDeviceInfoSendFinish(bool finished) {
    deviceInfoSendFinished_ = finished;
    setPlatformIntForKey("UserBehaviorIsDeviceInfoSendFinished", finished ? 1 : 0);
}

int KestrowFile::getPlayNumForLevel(int level) {
    // The reference points into the map, so the loaded count is cached by the assignment below.
    // Zero doubles as "not loaded", which means a level without plays is looked up in the store
    // each time.
    int& entry = playNumForLevel_[level];
    if (entry == 0) entry = getPlatformIntForKey(keyOf("PlayNumForLevel:%d", level), 0);
    return entry;
}

void KestrowFile::addPlayNumForLevel(int level) {
    // Reading through the getter first brings in the count from earlier runs; with 4 stored, the
    // cache and the store both become 5.
    const int plays = getPlayNumForLevel(level) + 1;
    playNumForLevel_[level] = plays;
    setPlatformIntForKey(keyOf("PlayNumForLevel:%d", level), plays);
}

// --- read on every call -----------------------------------------------------------------------------

int KestrowFile::getServerConfigAdVersion() { return getPlatformIntForKey("KestrowServerConfigAdVersion", 0); }
void KestrowFile::setServerConfigAdVersion(int version) { setPlatformIntForKey("KestrowServerConfigAdVersion", version); }

std::string KestrowFile::getServerConfig() {
    // The app version is part of the key, so a config saved by version 7 is not found by version
    // 8. The getter and setter must build the key the same way.
    return getPlatformStringForKey(keyOf("KestrowServerConfig%d", KestrowUserData::getInstance()->getAppVersion()));
}

void KestrowFile::setServerConfig(const std::string& text) {
    setPlatformStringForKey(keyOf("KestrowServerConfig%d", KestrowUserData::getInstance()->getAppVersion()), text);
}

int KestrowFile::getAdShowForDay(int day) { return getPlatformIntForKey(keyOf("AdDayShowNum%d", day), 0); }
// Replaces the day's count instead of adding to it, so the caller passes the new total.
void KestrowFile::setAdShowForDay(int day, int count) { setPlatformIntForKey(keyOf("AdDayShowNum%d", day), count); }

// True means the combination has not been marked yet. Any nonzero stored value turns it false, and
// setFirstLevelState() writes one under the same key.
bool KestrowFile::getFirstLevelState(int a, int b, int c) {
    char key[64];
    std::snprintf(key, sizeof key, "%d%d%d", a, b, c);
    return getPlatformIntForKey(key, 0) == 0;
}

void KestrowFile::setFirstLevelState(int a, int b, int c) {
    char key[64];
    std::snprintf(key, sizeof key, "%d%d%d", a, b, c);
    setPlatformIntForKey(key, 99);
}

int KestrowFile::getLevelAdClick(int level) { return getPlatformIntForKey(keyOf("%dLevelAdClick", level), 0); }
void KestrowFile::setLevelAdClick(int level, int count) {
    setPlatformIntForKey(keyOf("%dLevelAdClick", level), count);
}
int KestrowFile::getLevelAdClickSend(int level) { return getPlatformIntForKey(keyOf("%dIsLevelAdClickSend", level), 0); }
void KestrowFile::setLevelAdClickSendFinished(int level) {
    setPlatformIntForKey(keyOf("%dIsLevelAdClickSend", level), 1);
}
int KestrowFile::getLevelFailNum(int level) { return getPlatformIntForKey(keyOf("%dlevelFailNum", level), 0); }
void KestrowFile::addLevelFailNum(int level) {
    // Reads the count fresh from the store and writes it back one higher; no cached copy exists
    // that would need updating.
    setPlatformIntForKey(keyOf("%dlevelFailNum", level), getLevelFailNum(level) + 1);
}
int KestrowFile::getLevelQuitNum(int level) { return getPlatformIntForKey(keyOf("%dlevelQuitNum", level), 0); }
void KestrowFile::addLevelQuitNum(int level) {
    setPlatformIntForKey(keyOf("%dlevelQuitNum", level), getLevelQuitNum(level) + 1);
}
bool KestrowFile::isSendScreenRecordFinished(int level) {
    return getPlatformBoolForKey(keyOf("%dSendScreenRecordFinished", level));
}
void KestrowFile::setSendScreenRecordFinished(int level) {
    setPlatformBoolForKey(keyOf("%dSendScreenRecordFinished", level), true);
}

std::string KestrowFile::getAdPackageSet() {
    return KestrowTool::getInstance()->decrypt(getPlatformStringForKey("KestrowAdPackageSet"));
}

// Takes plain JSON text and encrypts it here, matching the decrypt in the getter. Callers must not
// encrypt it themselves.
void KestrowFile::setAdPackageSet(const std::string& json) {
    setPlatformStringForKey("KestrowAdPackageSet", KestrowTool::getInstance()->encrypt(json));
}

// Treats the stored JSON array as a set: a name already in it returns early without a write, and a
// new one goes at the end, so ["a"] plus "b" becomes ["a","b"].
void KestrowFile::addAdPackage(const std::string& packageName) {
    std::string error;
    const json11::Json stored = json11::Json::parse(getAdPackageSet(), error);
    json11::Json::array packages;
    // Stored text that does not parse to an array, as on first use, counts as an empty list, and
    // the write below replaces it.
    if (stored.is_array()) {
        for (const auto& item : stored.array_items()) {
            if (item.is_string() && item.string_value() == packageName) return;
        }
        packages = stored.array_items();
    }
    packages.emplace_back(packageName);
    setAdPackageSet(json11::Json(packages).dump());
}

// The placement id is the front part of the key, so each placement keeps its own encrypted text,
// and both methods must be given the same id.
std::string KestrowFile::getAdDataArrayString(const std::string& placementId) {
    return KestrowTool::getInstance()->decrypt(getPlatformStringForKey(placementId + "KestrowAdDataArrayString"));
}

void KestrowFile::setAdDataArrayString(const std::string& placementId, const std::string& json) {
    setPlatformStringForKey(placementId + "KestrowAdDataArrayString", KestrowTool::getInstance()->encrypt(json));
}

// Not cached, so a code newly written to the store is seen on the next call.
std::string KestrowFile::getIpCountryCode() { return getPlatformStringForKey("returnCountry"); }
