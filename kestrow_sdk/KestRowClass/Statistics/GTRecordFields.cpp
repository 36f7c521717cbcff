#include "kestrow_sdk/KestRowClass/Statistics/GTRecordFields.h"

#include "engine/assets/UserDefault.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/DeviceIdUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace gtuser2 {

using json11::Json;

int32_t GTRecordFields::newAutoIndex(const char* key) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const int32_t next = store.getIntegerForKey(key, 0) + 1;
    store.setIntegerForKey(key, next);
    return next;
}

bool GTRecordFields::parse(const std::string& text, Json& out) {
    std::string error;
    out = Json::parse(text, error);
    return error.empty();
}

void GTRecordFields::make(int32_t pltidValue, int32_t pidValue, const std::vector<int32_t>& grouped, int32_t ci1Value,
                          int32_t ci2Value, int32_t lslValue, int32_t dayIndex, int32_t totalPlaySeconds,
                          int32_t firstLoginTime, const char* autoIndexKey) {
    pltid = pltidValue;
    pid = pidValue;
    gais = grouped;
    ci1 = ci1Value;
    ci2 = ci2Value;
    lsl = lslValue;
    cdi = dayIndex;
    ptm = static_cast<int32_t>(totalPlaySeconds / 60.0);
    flt = firstLoginTime;
    cml = KestrowUserData::getInstance()->getMaxLevel();
    lth = KestrowPlatform::getInstance()->getLocalTimeZoneHour();
    pt = KestrowTool::getCurTimeSec();
    ai = newAutoIndex(autoIndexKey);
}

void GTRecordFields::write(Json::object& object) const {
    object["pltid"] = pltid;
    object["pid"] = pid;
    object["ci1"] = ci1;
    object["ci2"] = ci2;
    object["flt"] = flt;
    object["lsl"] = lsl;
    object["cml"] = cml;
    object["cdi"] = cdi;
    object["ptm"] = ptm;
    object["lth"] = lth;
    object["pt"] = pt;
    object["ai"] = ai;
    object["gais"] = Json::array(gais.begin(), gais.end());
    object["deviceId"] = DeviceIdUtils::getDeviceId();
    object["randomUUID"] = KestrowFile::getInstance()->getRandomUUID();
}

void GTRecordFields::read(const Json& object) {
    pltid = object["pltid"].int_value();
    pid = object["pid"].int_value();
    ci1 = object["ci1"].int_value();
    ci2 = object["ci2"].int_value();
    flt = object["flt"].int_value();
    lsl = object["lsl"].int_value();
    cml = object["cml"].int_value();
    cdi = object["cdi"].int_value();
    ptm = object["ptm"].int_value();
    lth = object["lth"].int_value();
    pt = object["pt"].int_value();
    ai = object["ai"].int_value();
    gais.clear();
    for (const Json& index : object["gais"].array_items()) gais.push_back(index.int_value());
}

}  // namespace gtuser2
