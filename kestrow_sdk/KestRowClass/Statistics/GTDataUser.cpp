/*
 * Assembles the record of one install from facts asked of the platform and user data, the stored
 * JSON text, and ids fetched from their own sources. init sets the totals and maps to empty and
 * then loads, and the load either fills them from the text or falls back to a fresh start.
 * toJsonString writes the keys that loadAllLocalData looks up, so a key renamed on one side alone
 * reads back as 0 or empty. The text is only built here; storing it is left to the caller.
 */
#include "kestrow_sdk/KestRowClass/Statistics/GTDataUser.h"

#include <new>

#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/DeviceIdUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"

namespace gtuser2 {

namespace {

// {2: 5, 7: 1} gives "2:5|7:1", the form readMapText takes apart.
std::string mapText(const std::map<int32_t, int32_t>& map) {
    std::string text;
    for (const auto& [key, value] : map) {
        if (!text.empty()) text += '|';
        text += std::to_string(key) + ":" + std::to_string(value);
    }
    return text;
}

}  // namespace

GTDataUser* GTDataUser::create() {
    auto* user = new (std::nothrow) GTDataUser();
    if (user == nullptr || !user->init()) {
        delete user;
        return nullptr;
    }
    user->autorelease();
    return user;
}

bool GTDataUser::init() {
    KestrowUserData* userData = KestrowUserData::getInstance();
    KestrowPlatform* platform = KestrowPlatform::getInstance();
    language = userData->getCurrentLanguageCode();
    packageName = platform->getPackageName();
    firstAppVersion = userData->getFirstAppVersion();
    appVersion = platform->getAppVersion();
    deviceName = platform->getDeviceName();
    screen = platform->getDeviceResolution();
    osVersion = platform->getAndroidVersion();
    maxLevel = userData->getMaxLevel();
    totalPlaySeconds = totalUseCount = totalAdShow = firstPayLevel = totalPayCount = gemCount = totalCostGem = 0;
    totalPay = 0.0f;
    customInts.fill(0);
    props.clear();
    customIntDic.clear();
    dbg.clear();
    // Has to come after the clearing above: startFresh does not reset the totals or maps, and
    // readMapText does not overwrite keys a map already holds.
    loadAllLocalData();
    return true;
}

// Resets only the days, flags, first login and ids, and relies on init for the zeroed totals.
void GTDataUser::startFresh() {
    for (auto& day : days) day = nullptr;
    submitted.fill(0);
    firstLoginTime = static_cast<int32_t>(engine::Clock::wallSeconds());
    deviceId = DeviceIdUtils::getDeviceId();
    randomUUID = KestrowFile::getInstance()->getRandomUUID();
}

void GTDataUser::loadAllLocalData() {
    const std::string text = engine::UserDefault::getInstance().getStringForKey(kStoreKey, "");
    if (text.empty()) {
        startFresh();
        return;
    }
    KestrowTool::AdLog("readed data = %s", text.c_str());
    std::string error;
    const json11::Json stored = json11::Json::parse(text, error);
    // Catches both a parse error, where json11 returns null, and valid JSON of another kind, such
    // as a list.
    if (!stored.is_object()) {
        // A text that is not a record counts as none: the install starts a fresh record.
        KestrowTool::AdLog("the stored user record does not parse: %s", error.c_str());
        startFresh();
        return;
    }
    for (int i = 0; i < kDayCount; ++i) {
        const std::string dayText = stored[std::to_string(i)].string_value();
        // json11 gives "" for a missing key, so a day never entered and a day stored as "" both
        // become null. Code that walks the days has to check for that.
        days[static_cast<size_t>(i)] = dayText.empty() ? nullptr : GTDataDay::create(dayText);
    }
    const std::vector<std::string> flags = split1(stored["submit"].string_value(), ",");
    submitted.fill(0);
    // Flags count only as a full set of 730; with any other number they all stay 0, because a
    // short list could not be matched to its days.
    if (flags.size() == static_cast<size_t>(kDayCount)) {
        for (size_t i = 0; i < flags.size(); ++i) submitted[i] = string2Int(flags[i]);
    }
    firstLoginTime = stored["firstLoginTime"].int_value();
    // The text also carries both ids, but they are asked for again here and the stored copies are
    // not used.
    deviceId = DeviceIdUtils::getDeviceId();
    randomUUID = KestrowFile::getInstance()->getRandomUUID();
    // Despite its name, this key holds totalPlaySeconds unconverted in both directions.
    totalPlaySeconds = stored["totalMin"].int_value();
    totalUseCount = stored["totalUseCount"].int_value();
    totalAdShow = stored["totalAdShow"].int_value();
    for (size_t i = 0; i < customInts.size(); ++i) {
        // Keys count from 1: customInts[0] is "customInt1" and customInts[4] is "customInt5". The
        // key "customInts" is something else, the text of customIntDic.
        customInts[i] = stored["customInt" + std::to_string(i + 1)].int_value();
    }
    dbg = stored["dbg"].string_value();
    firstPayLevel = stored["firstPayLv"].int_value();
    totalPay = static_cast<float>(stored["totalPay"].number_value());
    totalPayCount = stored["totalPayCount"].int_value();
    totalCostGem = stored["totalCostGem"].int_value();
    gemCount = stored["gemCount"].int_value();
    readMapText(stored["props"].string_value(), props);
    readMapText(stored["customInts"].string_value(), customIntDic);
    KestrowTool::AdLog("read saved device id : %s", deviceId.c_str());
}

void GTDataUser::readMapText(const std::string& text, std::map<int32_t, int32_t>& map) {
    if (text.empty()) return;
    for (const std::string& item : split1(text, "|")) {
        if (item.empty()) continue;
        const std::vector<std::string> pieces = split1(item, ":");
        if (pieces.size() < 2) continue;
        // emplace leaves an existing key alone, so "2:5|2:9|7:1" read into an empty map gives 2
        // the value 5 and 7 the value 1.
        map.emplace(string2Int(pieces[0]), string2Int(pieces[1]));
    }
}

std::string GTDataUser::getPropsString() const { return mapText(props); }

std::string GTDataUser::getCustomIntsString() {
    _fillCustomIntDicWithAdWorthDatas();
    return mapText(customIntDic);
}

// Overwrites these 24 keys on each call, so values loaded for them do not survive the next save;
// other keys keep theirs. The custom-integer text is therefore never empty.
void GTDataUser::_fillCustomIntDicWithAdWorthDatas() {
    // Keys 18 to 41 hold the ad-worth figures of the ad keys by network and format; until the
    // ad-worth statistics stand, every figure is 0.
    for (int32_t key = 18; key <= 41; ++key) customIntDic[key] = 0;
}

std::string GTDataUser::toJsonString() {
    json11::Json::object record;
    for (int i = 0; i < kDayCount; ++i) {
        const engine::RefPtr<GTDataDay>& day = days[static_cast<size_t>(i)];
        // A null day gets no key, while a day that exists but is not logged in is written as ""
        // and comes back as null.
        if (day) record[std::to_string(i)] = day->toJsonString();
    }
    std::string flags;
    for (size_t i = 0; i < submitted.size(); ++i) {
        // Testing the index puts 729 commas between 730 flags, which is the count the load insists
        // on.
        if (i > 0) flags += ',';
        flags += std::to_string(submitted[i]);
    }
    record["submit"] = flags;
    record["firstLoginTime"] = firstLoginTime;
    record["totalMin"] = totalPlaySeconds;
    record["totalUseCount"] = totalUseCount;
    record["totalAdShow"] = totalAdShow;
    record["firstPayLv"] = firstPayLevel;
    record["totalPayCount"] = totalPayCount;
    record["totalCostGem"] = totalCostGem;
    record["gemCount"] = gemCount;
    for (size_t i = 0; i < customInts.size(); ++i) record["customInt" + std::to_string(i + 1)] = customInts[i];
    record["totalPay"] = static_cast<double>(totalPay);
    record["deviceId"] = deviceId;
    record["randomUUID"] = randomUUID;
    record["dbg"] = dbg;
    record["props"] = getPropsString();
    // This refreshes customIntDic first, so building the text changes the record and the method
    // cannot be const.
    record["customInts"] = getCustomIntsString();
    // The object is sorted by key text, so day "10" comes before day "2"; loading looks days up by
    // key and does not depend on the order.
    return json11::Json(record).dump();
}

}  // namespace gtuser2
