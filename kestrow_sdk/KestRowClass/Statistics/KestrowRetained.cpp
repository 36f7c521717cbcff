/*
 * Keeps track of the days on which an install is used and reports them to the retention service.
 * Resume and pause drive it: they open and close a foreground span, add logins and seconds to
 * per-day maps, and ask for a full report while today has none accepted. Both the daily and the
 * full report need the server login date, which is fetched first when none is stored. A login
 * report marks the current day in the return bitmap before it is built, and accepted replies close
 * the day and stop one-time values from being sent again. State is loaded from the platform
 * preferences by init, which must run first.
 */
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/Net/KestrowNet.h"
#include "kestrow_sdk/KestRowClass/Net/NetAct.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/ServerSendController.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

// Days are whole multiples of 86400 Unix seconds, so they change at midnight UTC and not at local
// midnight. Second 1700000000 falls in day 19675.
constexpr int kDay = 86400;
// The names below are the keys of data already stored on devices; changing one makes the value
// stored under it unreachable.
constexpr const char* kLoginsKey = "c1_nfd";
constexpr const char* kSecondsKey = "c2_sfd";
constexpr const char* kReturnArrayKey = "ZELReturnArray";
constexpr const char* kIntSpareKey = "ZELIntSpare";
constexpr const char* kStringSpareKey = "ZELStringSpare";
constexpr const char* kLastMarkedDayKey = "ReturnIntervalLoginDay2";
constexpr const char* kLastLoginDayKey = "ReturnLastLoginDay";
constexpr const char* kExitSecondKey = "ReturnExitGameSec";
constexpr const char* kSendDayKey = "ReturnIntervalSendDay2";
constexpr const char* kServerDateKey = "ReturnServerLoginDate2";
constexpr const char* kLevelTypeKey = "return_levelType";
constexpr const char* kDeviceFactsKey = "c01_sdi";
constexpr const char* kDeviceIdKey = "c0_isgif";
// Set when the older per-day keys have been copied, or when there was nothing to copy, so that the
// copy is not repeated.
constexpr const char* kImportedKey = "c999_ifod";

KestrowRetained* instance = nullptr;
// Replies to a destroyed reporter (tests) find another generation and are dropped.
uint64_t generation = 0;

KestrowPlatform* prefs() { return KestrowPlatform::getInstance(); }
int now() { return KestrowTool::getCurTimeSec(); }

bool isAccepted(const std::string& body) {
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    // Needs text that parses and a numeric status; the string "1" does not count.
    return error.empty() && reply["status"].is_number() && reply["status"].int_value() == 1;
}

// Wraps a reply handler so that it gets the reporter only if that reporter still exists. The first
// instance has generation 1; destroying it makes 2 and creating the next makes 3, so a reply made
// under 1 no longer matches and is dropped. Handlers take the reporter as an argument and must not
// capture this.
template <class Step>
kestrow::NetCallback onLiveReporter(Step step) {
    const uint64_t madeBy = generation;
    return [madeBy, step](const std::string& body) {
        if (instance && generation == madeBy) step(*instance, body);
    };
}

}  // namespace

KestrowRetained* KestrowRetained::getInstance() {
    if (!instance) {
        // The nothrow form yields null when memory runs out, so the caller then receives a null
        // pointer and a later call tries again.
        instance = new (std::nothrow) KestrowRetained();
        ++generation;
    }
    return instance;
}

void KestrowRetained::destroyInstance() {
    delete instance;
    instance = nullptr;
    ++generation;
}

KestrowRetained::~KestrowRetained() {
    // Each listener captures this, so it must leave the dispatcher before the object goes. The
    // release then gives back the reference taken in registerListeners.
    for (engine::EventListenerCustom* listener : listeners_) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        listener->release();
    }
}

int KestrowRetained::today() { return now() / kDay; }

std::string KestrowRetained::getRandomUUID() const { return KestrowFile::getInstance()->getRandomUUID(); }

// Days since the install day: install day 19670 and today 19675 give 5. The install day itself, an
// unknown install day and a clock set back before it all give 0.
int KestrowRetained::getCurIntervalLoginDay() const {
    const int index = today() - clientLoginDay_;
    return index > 0 && clientLoginDay_ != 0 ? index : 0;
}

// The import comes first because it may fill and store the day maps, which the reads after it then
// take from their new keys. Listeners are registered last, when the state their handlers use is
// loaded.
void KestrowRetained::init() {
    KestrowTool::getInstance();
    KestrowFile::getInstance();
    initRetainedFromPlatformDataAndroid();
    readDayMap(kLoginsKey, loginsPerDay_);
    readDayMap(kSecondsKey, secondsPerDay_);
    lastMarkedDay_ = prefs()->getIntForKey(kLastMarkedDayKey, 0);
    lastLoginDay_ = prefs()->getIntForKey(kLastLoginDayKey, 0);
    exitSecond_ = prefs()->getIntForKey(kExitSecondKey, 0);
    deviceFactsSent_ = prefs()->getIntForKey(kDeviceFactsKey, 0);
    deviceMemory_ = prefs()->getTotalMemory();
    initReturnArray();
    saveReturnArray();
    initStringSpareList();
    initIntSpareList();
    // A request still marked as running would block saveTimeForServer, so init opens the way for a
    // new one.
    serverDateRequested_ = false;
    registerListeners();
}

void KestrowRetained::registerListeners() {
    // A second init keeps the existing listeners; adding them again would handle each event twice.
    if (!listeners_.empty()) return;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    listeners_.push_back(dispatcher->addCustomEventListener("NetworkOnChange", [this](engine::EventCustom* event) {
        const auto* text = static_cast<const std::string*>(event->getUserData());
        // The event carries its text as a std::string, and only the value 1 acts. The report goes
        // out as a non-login one: it marks no return day and, once accepted, leaves today open for
        // a login report.
        if (text && string2Int(*text) == 1 && isIntervalSendDayFinished()) sendRequest(false);
    }));
    listeners_.push_back(
        dispatcher->addCustomEventListener("resetSendDay", [this](engine::EventCustom*) { resetSendDay(); }));
    listeners_.push_back(
        dispatcher->addCustomEventListener("handSendRequest", [this](engine::EventCustom*) { handSendRequest(); }));
    listeners_.push_back(dispatcher->addCustomEventListener("resetSendDayAndhandSendRequest",
                                                            [this](engine::EventCustom*) {
                                                                // The reset has to come first: it makes the day
                                                                // count as unsent, so handSendRequest goes on even
                                                                // if today's report was already accepted.
                                                                resetSendDay();
                                                                handSendRequest();
                                                            }));
    // Held here too, so a dispatcher that dropped them (a director reset) leaves them valid.
    for (engine::EventListenerCustom* listener : listeners_) listener->retain();
}

void KestrowRetained::initRetainedFromPlatformDataAndroid() {
    const int version = prefs()->getIntForKey("ReturnFirstVersionCode", 0);
    // Without a stored version there is no older data: the import is marked as done and the first
    // version and install day come from KestrowFile. An install day that is already set is kept.
    if (version < 1) {
        prefs()->setBoolForKey(kImportedKey, true);
        firstVersionCode_ = KestrowFile::getInstance()->getFirstVersionCode();
        if (clientLoginDay_ == 0) clientLoginDay_ = KestrowFile::getInstance()->getFirstLaunchSec() / kDay;
    } else {
        firstVersionCode_ = version;
        clientLoginDay_ = prefs()->getIntForKey("ReturnClientLoginDay2", 0);
    }
    // The version and install day above are set up at each init, while the copying below is done
    // at most once.
    if (prefs()->getBoolForKey(kImportedKey)) return;
    prefs()->setBoolForKey(kImportedKey, true);
    const int day = today();
    // Covers 400 days, from today back to today - 399. Only values above 0 are taken, so days
    // without use get no entry in the maps.
    for (int past = day; past > day - 400; --past) {
        const std::string name = std::to_string(past);
        const int seconds = prefs()->getIntForKey("ReturnUseTime_" + name, 0);
        if (seconds > 0) secondsPerDay_[name] = seconds;
        const int logins = prefs()->getIntForKey("ReturnLoginDay_" + name, 0);
        if (logins > 0) loginsPerDay_[name] = logins;
    }
    for (int word = 0; word < kReturnWords; ++word) {
        returnArray_[static_cast<size_t>(word)] = prefs()->getIntForKey("ReturnUnitLoginDay2_" + std::to_string(word), 0);
    }
    for (int i = 0; i < kIntSpareCount; ++i) {
        intSpares_[static_cast<size_t>(i)] = prefs()->getIntForKey("Return_IntSpareList_" + std::to_string(i), 0);
    }
    for (int i = 0; i < kStringSpareCount; ++i) {
        stringSpares_[static_cast<size_t>(i)] = prefs()->getStringForKey("Return_StringSpareList_" + std::to_string(i));
    }
    // Stored at once: the import runs only once, so days kept only in memory would be lost.
    saveDayMap(kLoginsKey, loginsPerDay_);
    saveDayMap(kSecondsKey, secondsPerDay_);
}

void KestrowRetained::readDayMap(const char* key, std::map<std::string, int>& map) {
    const std::string text = prefs()->getStringForKey(key);
    // Empty or unreadable text leaves the map as it is. It is cleared only after a successful
    // parse, so a damaged value cannot wipe days already in memory.
    if (text.empty()) return;
    std::string error;
    const json11::Json parsed = json11::Json::parse(text, error);
    if (!error.empty()) return;
    map.clear();
    for (const auto& [day, value] : parsed.object_items()) map[day] = value.int_value();
}

void KestrowRetained::saveDayMap(const char* key, const std::map<std::string, int>& map) {
    json11::Json::object object;
    for (const auto& [day, value] : map) object[day] = value;
    prefs()->setStringForKey(key, json11::Json(object).dump());
}

// --- days in the foreground ------------------------------------------------------------------------

void KestrowRetained::enterGame() {
    enterSecond_ = now();
    const int day = enterSecond_ / kDay;
    // The very first entry only notes its day, so the check below finds no earlier day to report.
    if (lastLoginDay_ == 0) setLastLoginDay(day);
    // Sends the figures of the last login day. lastLoginDay_ moves on only when the reply accepts
    // them, so until then each entry on a later day tries again.
    if (day != lastLoginDay_) sendEverydayRequest();
    // A return within kAwaySeconds of the last exit continues the same login and adds none.
    if (enterSecond_ - exitSecond_ > kAwaySeconds) addLoginNumForDay(day);
}

void KestrowRetained::exitGame() {
    exitSecond_ = now();
    prefs()->setIntForKey(kExitSecondKey, exitSecond_);
    const int span = exitSecond_ - enterSecond_;
    // The whole span goes to the day of the exit: 100 seconds before midnight UTC and 200 after it
    // add 300 to the new day. A span below 1 second or of a full day or more, as after a clock
    // change, is dropped.
    if (span >= 1 && span < kDay) addUseSecForDay(exitSecond_ / kDay, span);
}

void KestrowRetained::setLastLoginDay(int day) {
    lastLoginDay_ = day;
    prefs()->setIntForKey(kLastLoginDayKey, day);
}

int KestrowRetained::getLoginNumForDay(int day) const {
    // A lookup with find keeps the map unchanged; indexing would add a zero entry for a day that
    // is only asked about.
    const auto found = loginsPerDay_.find(std::to_string(day));
    return found == loginsPerDay_.end() ? 0 : found->second;
}

void KestrowRetained::addLoginNumForDay(int day) {
    // A day not yet in the map starts at 0. The map is written out at once, so the count survives
    // if the process is killed.
    ++loginsPerDay_[std::to_string(day)];
    saveDayMap(kLoginsKey, loginsPerDay_);
}

int KestrowRetained::getUseSecForDay(int day) const {
    const auto found = secondsPerDay_.find(std::to_string(day));
    return found == secondsPerDay_.end() ? 0 : found->second;
}

void KestrowRetained::addUseSecForDay(int day, int seconds) {
    secondsPerDay_[std::to_string(day)] += seconds;
    saveDayMap(kSecondsKey, secondsPerDay_);
}

// --- the return bitmap -----------------------------------------------------------------------------

void KestrowRetained::initReturnArray() {
    returnArray_.fill(0);
    const std::vector<std::string> pieces = split1(prefs()->getStringForKey(kReturnArrayKey), ",");
    // Only a text with exactly kReturnWords numbers is loaded. Otherwise the zeros set above are
    // stored, which gives the next load the right number of pieces.
    if (pieces.size() != static_cast<size_t>(kReturnWords)) {
        saveReturnArray();
        return;
    }
    for (size_t word = 0; word < pieces.size(); ++word) returnArray_[word] = string2Int(pieces[word]);
}

void KestrowRetained::saveReturnArray() {
    std::string text;
    for (size_t word = 0; word < returnArray_.size(); ++word) {
        text += (word ? "," : "") + std::to_string(returnArray_[word]);
    }
    prefs()->setStringForKey(kReturnArrayKey, text);
}

// Reloads the bitmap from the preferences when the words up to dayIndex are all 0 in memory, and
// keeps it as soon as one of them has a bit. For dayIndex 40, last is 39 / 32 = 1, so words 0 and
// 1 are checked.
void KestrowRetained::freshReturnArray(int dayIndex) {
    const int last = std::min((dayIndex - 1) / 32, kReturnWords - 1);
    // Integer division rounds toward zero, so a dayIndex of 0 gives -1 / 32 = 0 and checks word 0;
    // it takes -31 or lower to get here.
    if (last < 0) {
        initReturnArray();
        return;
    }
    for (int word = 0; word <= last; ++word) {
        if (returnArray_[static_cast<size_t>(word)] != 0) return;
    }
    initReturnArray();
}

void KestrowRetained::createReturnArray() {
    const int dayIndex = getCurIntervalLoginDay();
    // The install day has index 0 and no bit of its own; the bitmap starts with the day after it.
    if (dayIndex == 0) return;
    // Must come before the bit is set: marking an array that is still empty in memory and saving
    // it would overwrite the days already stored.
    freshReturnArray(lastMarkedDay_);
    // Later days are capped at kLastReturnDay, so once that day is marked the check below ends
    // each further call. A day that was skipped keeps its 0 bit.
    const int marked = std::min(dayIndex, kLastReturnDay);
    if (lastMarkedDay_ >= marked) return;
    // Day 1 is bit 0 of word 0, day 32 is bit 31 of word 0, and day 40 is bit 39 % 32 = 7 of word
    // 1, which adds 128.
    const int bit = (marked - 1) % 32;
    auto& word = returnArray_[static_cast<size_t>((marked - 1) / 32)];
    // The bit is set in an unsigned copy because it may be bit 31. A word with that bit set is
    // then stored and reported as a negative number.
    word = static_cast<int32_t>(static_cast<uint32_t>(word) | (uint32_t{1} << bit));
    saveReturnArray();
    lastMarkedDay_ = marked;
    prefs()->setIntForKey(kLastMarkedDayKey, marked);
}

// --- spares, level type, send day ------------------------------------------------------------------

void KestrowRetained::initIntSpareList() {
    intSpares_.fill(0);
    const std::vector<std::string> pieces = split1(prefs()->getStringForKey(kIntSpareKey), ",");
    // A text with any other number of pieces leaves all spares at 0, and nothing is written back
    // here.
    if (pieces.size() != static_cast<size_t>(kIntSpareCount)) return;
    for (size_t i = 0; i < pieces.size(); ++i) intSpares_[i] = string2Int(pieces[i]);
}

void KestrowRetained::saveIntSpareList() {
    std::string text;
    for (size_t i = 0; i < intSpares_.size(); ++i) text += (i ? "," : "") + std::to_string(intSpares_[i]);
    prefs()->setStringForKey(kIntSpareKey, text);
}

void KestrowRetained::initStringSpareList() {
    stringSpares_.fill("");
    std::string error;
    const json11::Json parsed = json11::Json::parse(prefs()->getStringForKey(kStringSpareKey), error);
    if (!error.empty()) return;
    const auto& items = parsed.array_items();
    // A shorter stored list leaves the remaining spares empty, extra items are ignored, and an
    // item that is not a string becomes an empty one.
    for (size_t i = 0; i < items.size() && i < stringSpares_.size(); ++i) stringSpares_[i] = items[i].string_value();
}

void KestrowRetained::saveStringSpareList() {
    json11::Json::array items(stringSpares_.begin(), stringSpares_.end());
    prefs()->setStringForKey(kStringSpareKey, json11::Json(items).dump());
}

void KestrowRetained::setLevelType(int levelType) {
    // The getter loads the stored value first, so setting the same type after a restart is no
    // change and does not reopen the day.
    if (levelType == getLevelType()) return;
    levelType_ = levelType;
    prefs()->setIntForKey(kLevelTypeKey, levelType);
    resetSendDay();
}

int KestrowRetained::getLevelType() {
    // -1 means not loaded yet; the preferences are read once, and a missing value counts as 0.
    if (levelType_ == -1) levelType_ = prefs()->getIntForKey(kLevelTypeKey, 0);
    return levelType_;
}

void KestrowRetained::setIntSpare(int index, int value) {
    // An unchanged value returns early, since each real change is stored and reopens today for
    // another report. setStringSpare follows the same rule.
    if (index < 0 || index >= kIntSpareCount || intSpares_[static_cast<size_t>(index)] == value) return;
    intSpares_[static_cast<size_t>(index)] = value;
    saveIntSpareList();
    resetSendDay();
}

int KestrowRetained::getIntSpare(int index) const {
    // A spare that holds -1 cannot be told apart from an index out of range by this result.
    return index < 0 || index >= kIntSpareCount ? -1 : intSpares_[static_cast<size_t>(index)];
}

void KestrowRetained::setStringSpare(int index, const std::string& text) {
    if (index < 0 || index >= kStringSpareCount || stringSpares_[static_cast<size_t>(index)] == text) return;
    stringSpares_[static_cast<size_t>(index)] = text;
    saveStringSpareList();
    resetSendDay();
}

int KestrowRetained::getSendDay() {
    if (sendDay_ == -1) sendDay_ = prefs()->getIntForKey(kSendDayKey, 0);
    return sendDay_;
}

void KestrowRetained::setSendDay() {
    sendDay_ = today();
    prefs()->setIntForKey(kSendDayKey, sendDay_);
}

void KestrowRetained::resetSendDay() {
    // 0 lies before any current day, so isIntervalSendDayFinished turns true and the next trigger
    // may send again today.
    sendDay_ = 0;
    prefs()->setIntForKey(kSendDayKey, 0);
}

// True while a report is still due today, that is, while the last accepted login report is from an
// earlier day or the day was reset.
bool KestrowRetained::isIntervalSendDayFinished() { return getSendDay() < today(); }

void KestrowRetained::handSendRequest() {
    if (isIntervalSendDayFinished()) sendRequest(true);
}

bool KestrowRetained::isSendDeviceInfoFinished() {
    if (deviceFactsSent_ == -1) deviceFactsSent_ = prefs()->getIntForKey(kDeviceFactsKey, 0);
    return deviceFactsSent_ == 1;
}

void KestrowRetained::setSendDeviceInfoFinished() {
    deviceFactsSent_ = 1;
    prefs()->setIntForKey(kDeviceFactsKey, 1);
}

bool KestrowRetained::isSendGoogleIdFinished() {
    // Unlike the device facts flag, this one is not read by init, so the first question loads it.
    if (deviceIdSent_ == -1) deviceIdSent_ = prefs()->getIntForKey(kDeviceIdKey, 0);
    return deviceIdSent_ == 1;
}

void KestrowRetained::setSendGoogleIdFinished() {
    deviceIdSent_ = 1;
    prefs()->setIntForKey(kDeviceIdKey, 1);
}

// --- the server date and the reports ---------------------------------------------------------------

int KestrowRetained::getServerLoginDate() {
    // 0 means the date is not known. The preferences are asked again on each call until they hold
    // one.
    if (serverLoginDate_ == 0) serverLoginDate_ = prefs()->getLongForKey(kServerDateKey, 0);
    return serverLoginDate_;
}

void KestrowRetained::putServerLoginDate(int seconds) {
    serverLoginDate_ = seconds;
    prefs()->setLongForKey(kServerDateKey, seconds);
}

void KestrowRetained::saveTimeForServer() {
    // At most one date request runs at a time; calls made before its reply return here.
    if (serverDateRequested_) return;
    serverDateRequested_ = true;
    KestrowNet::getInstance()->sendHttp(NET_ACT_RETAINED_SERVER_DATE, "",
                                        onLiveReporter([](KestrowRetained& reporter, const std::string& body) {
                                            std::string error;
                                            const json11::Json reply = json11::Json::parse(body, error);
                                            // A reply that does not parse or has no number in
                                            // "data" stores 0, which leaves the date unknown.
                                            reporter.putServerLoginDate(reply["data"].int_value());
                                            // Runs while serverDateRequested_ is still true. If
                                            // the date is still 0, sendRequest calls
                                            // saveTimeForServer, which then returns at once;
                                            // clearing the flag first would make a bad reply start
                                            // the next request without end.
                                            reporter.sendRequest(true);
                                            reporter.serverDateRequested_ = false;
                                        }),
                                        1, 3.0f);
}

void KestrowRetained::applicationOnResume() {
    if (isIntervalSendDayFinished()) {
        if (getServerLoginDate() != 0) {
            sendRequest(true);
        } else {
            saveTimeForServer();
        }
    }
    // Runs whether or not a report was due, because it starts the span that exitGame closes.
    enterGame();
}

void KestrowRetained::applicationOnPause() {
    // The span is stored before the network is used, so the seconds are kept whatever becomes of
    // the report.
    exitGame();
    if (isIntervalSendDayFinished()) sendRequest(true);
}

void KestrowRetained::sendEverydayRequest() {
    const int day = today();
    const int lastDay = lastLoginDay_;
    const int serverDate = getServerLoginDate();
    // Without the server date the report cannot be dated. lastLoginDay_ stays as it is, so a later
    // entry tries the same day again.
    if (serverDate == 0) return;
    // The second value is the server login date moved forward to the reported day: install day
    // 19670 and last day 19673 add 3 * 86400 = 259200 seconds. The sum is made in doubles so that
    // it cannot overflow an int.
    const json11::Json::array values = {
        day, static_cast<double>(serverDate) + static_cast<double>(lastDay - clientLoginDay_) * kDay,
        getUseSecForDay(lastDay), getLoginNumForDay(lastDay), group_};
    const json11::Json payload = json11::Json::object{{"i", values}, {"p", prefs()->getPackageName()}};
    // The JSON goes into the query percent-encoded: the client refuses raw spaces.
    KestrowNet::getInstance()->sendHttp(NET_ACT_RETAINED_DAILY, UrlEncodeHelper::url_encode(payload.dump()) + "]&test=1",
                                        onLiveReporter([day](KestrowRetained& reporter, const std::string& body) {
                                            // The day was captured when the report was sent, so a
                                            // reply after midnight still notes that day and not
                                            // the new one.
                                            if (isAccepted(body)) reporter.setLastLoginDay(day);
                                        }),
                                        1, 5.0f);
}

// Turns a fraction into whole thousandths, cutting off the rest: 1.2345 becomes 1234.
int KestrowRetained::_f2i_1000(float value) { return static_cast<int>(value * 1000.0f); }

// Builds the positional list of the full report. A value that is not to be sent still fills its
// place with an empty text or 0, because leaving it out would shift the ones behind it.
json11::Json::array KestrowRetained::fullReportValues() {
    KestrowPlatform* platform = prefs();
    KestrowFile* file = KestrowFile::getInstance();
    adsource::AdSourceUtils* source = adsource::AdSourceUtils::getInstance();
    ad::AdWorthStatistic* ads = ad::AdWorthStatistic::getInstance();
    gtuser2::GTUser* user = gtuser2::GTUser::getInstance();
    const bool factsSent = isSendDeviceInfoFinished();
    // Once the device facts have been accepted, their five places carry empty texts.
    const auto fact = [factsSent](const std::string& text) { return factsSent ? std::string() : text; };
    std::string country = platform->getCountryCode();
    if (country.empty()) country = platform->getDeviceCountryCode();
    const std::string deviceId = file->getDeviceId();
    // The id is encrypted and goes along only until a report that carried it is accepted. An
    // unknown id also gives an empty text, which sendRequest recognises.
    const std::string sentDeviceId =
        isSendGoogleIdFinished() || deviceId.empty() ? std::string() : KestrowTool::getInstance()->encrypt(deviceId);

    json11::Json::array values = {getRandomUUID(), static_cast<double>(getServerLoginDate())};
    // With ten return words the encrypted id lands at index 2 + 10 + 8 = 20, the index sendRequest
    // reads. Another word, or a new value ahead of the id, means that index has to move too.
    for (int32_t word : returnArray_) values.push_back(static_cast<int>(word));
    values.insert(values.end(), {firstVersionCode_, platform->getAppVersion(), fact(platform->getDeviceName()),
                                 fact(platform->getDeviceResolution()),
                                 fact(KestrowTool::getInstance()->getCurrentLanguageCode()), fact(country),
                                 fact(platform->getAndroidVersion()), source->getCurrentChannel(), sentDeviceId,
                                 source->getCurrentSubChannelFrom(), source->getCurrentSubChannelCreative(),
                                 source->getCurrentCountry(), static_cast<double>(source->getCurrentPrice()),
                                 ad::AdWorthUtils::getInstance()->country});
    // Eleven zeros hold places in the list, so the ad figures behind them keep their positions.
    for (int i = 0; i < 11; ++i) values.push_back(0);
    using ad::AdShowType_Banner, ad::AdShowType_Interstitial, ad::AdShowType_Video;
    // Where a count is followed by a worth, the worth is in thousandths, made by _f2i_1000. The
    // admob and facebook pairs come before the totals per ad type, and those before the totals
    // over all ads.
    values.insert(values.end(), {
        ads->adShow("kestrow"), _f2i_1000(ads->adWorth("kestrow")),
        ads->adShow_Max(AdShowType_Interstitial, "admob"), ads->adShow_Max(AdShowType_Video, "admob"),
        ads->adShow_Max(AdShowType_Interstitial, "facebook"), ads->adShow_Max(AdShowType_Video, "facebook"),
        ads->adShow(AdShowType_Interstitial, "facebook"), _f2i_1000(ads->adWorth(AdShowType_Interstitial, "facebook")),
        ads->adShow(AdShowType_Video, "facebook"), _f2i_1000(ads->adWorth(AdShowType_Video, "facebook")),
        ads->adShow(AdShowType_Banner, "admob"), _f2i_1000(ads->adWorth(AdShowType_Banner, "admob")),
        ads->adShow(AdShowType_Interstitial, "admob"), _f2i_1000(ads->adWorth(AdShowType_Interstitial, "admob")),
        ads->adShow(AdShowType_Video, "admob"), _f2i_1000(ads->adWorth(AdShowType_Video, "admob")),
        ads->adShow(AdShowType_Banner), _f2i_1000(ads->adWorth(AdShowType_Banner)),
        ads->adShow(AdShowType_Interstitial), _f2i_1000(ads->adWorth(AdShowType_Interstitial)),
        ads->adShow(AdShowType_Video), _f2i_1000(ads->adWorth(AdShowType_Video)),
        ads->adShow_All(), _f2i_1000(ads->adWorth_All()),
        user->getUserTotalUseCount(), user->getUserTotalUseDays(), _f2i_1000(user->getUserTotalPaySum()),
        user->getUserTotalPayCount(), user->getUserTotalCostGems(), user->getUserTotalGotGems(),
        file->gLSN(), file->gLFN(), file->gASSN(), file->getTotalInterstitialAdClickNum(), deviceMemory_,
        file->getGameTotalTimeSec(), file->getMaxLevel(), file->getTotalAdShowNum(), group_,
    });
    return values;
}

// Sends the full report if the send controller agrees. The steps are ordered: the server date must
// be known and the bitmap brought up to date before the values are copied.
void KestrowRetained::sendRequest(bool byLogin) {
    if (!ServerSendController::getInstance()->isSendCheckOk(ServerSendController::SERVER_TYPE_RETAINED)) return;
    // The reply to the date request calls this method again with byLogin true, so a report first
    // asked for by a network change then goes out as a login report.
    if (getServerLoginDate() == 0) {
        saveTimeForServer();
        return;
    }
    if (byLogin) {
        // Today's bit is set and stored before the values are read, so this report already
        // contains it. It stays set even if the post fails.
        createReturnArray();
    } else {
        // Only makes sure the stored bitmap is in memory; a report without a login must not mark a
        // return day.
        freshReturnArray(getCurIntervalLoginDay());
    }
    const json11::Json::array values = fullReportValues();
    // Noted now because the reply does not say what was sent, and the id may become known while
    // the report is on its way.
    const bool carriedDeviceId = !values[20].string_value().empty();
    const json11::Json object = json11::Json::object{{"i", values}, {"p", prefs()->getPackageName()}};
    const std::string body = "act=304&data=[" + UrlEncodeHelper::url_encode(object.dump()) + "]&test=1";
    KestrowNet::getInstance()->post(NET_ACT_RETAINED_REPORT, body,
                                    onLiveReporter([byLogin, carriedDeviceId](KestrowRetained& reporter,
                                                                              const std::string& reply) {
                                        reporter.onReportReply(byLogin, carriedDeviceId, reply);
                                    }),
                                    retries_, 5.0f);
}

void KestrowRetained::onReportReply(bool byLogin, bool carriedDeviceId, const std::string& body) {
    // A refused report changes nothing, so the day stays open and the next one carries the device
    // facts and the id again.
    if (!isAccepted(body)) return;
    if (!isSendDeviceInfoFinished()) setSendDeviceInfoFinished();
    // An id missing from this report is not marked as sent, even if it is available by the time of
    // the reply.
    if (!isSendGoogleIdFinished() && carriedDeviceId) setSendGoogleIdFinished();
    // Only a login report closes the day; after one sent on a network change, the next resume or
    // pause still sends its own.
    if (byLogin) setSendDay();
    ServerSendController::getInstance()->onSendSuccess(ServerSendController::SERVER_TYPE_RETAINED);
}
