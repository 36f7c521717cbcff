/*
 * Makes a purchase record from its values or from JSON text and turns it back into JSON. It
 * follows the same pattern as the prop record, with GTRecordFields doing the common part and "pm"
 * added here.
 */
#include "kestrow_sdk/KestRowClass/Statistics/GTDataPurchase.h"

namespace gtuser2 {

using json11::Json;

GTDataPurchase* GTDataPurchase::create(int32_t pltid, int32_t pid, float pm, const std::vector<int32_t>& gais,
                                       int32_t ci1, int32_t ci2, int32_t lsl, int32_t dayIndex,
                                       int32_t totalPlaySeconds, int32_t firstLoginTime) {
    auto* made = new GTDataPurchase();
    return GTRecordFields::autoreleased(
        made, made->init(pltid, pid, pm, gais, ci1, ci2, lsl, dayIndex, totalPlaySeconds, firstLoginTime));
}

GTDataPurchase* GTDataPurchase::create(const std::string& jsonText) {
    auto* made = new GTDataPurchase();
    return GTRecordFields::autoreleased(made, made->init(jsonText));
}

bool GTDataPurchase::init(int32_t pltid, int32_t pid, float pmValue, const std::vector<int32_t>& gais, int32_t ci1,
                          int32_t ci2, int32_t lsl, int32_t dayIndex, int32_t totalPlaySeconds,
                          int32_t firstLoginTime) {
    pm = pmValue;
    // The purchase counter's own key goes in here; using the prop key would mix the two number
    // runs.
    fields.make(pltid, pid, gais, ci1, ci2, lsl, dayIndex, totalPlaySeconds, firstLoginTime, kAutoIndexKey);
    return true;
}

bool GTDataPurchase::init(const std::string& jsonText) {
    Json object;
    // On failure neither the common fields nor pm has been touched.
    if (!GTRecordFields::parse(jsonText, object)) return false;
    fields.read(object);
    pm = static_cast<float>(object["pm"].number_value());
    return true;
}

Json GTDataPurchase::toJson() const {
    Json::object object;
    fields.write(object);
    // json11 holds fractions as double, so 0.99f is written as about 0.99000001; narrowing it in
    // init gives the same float back.
    object["pm"] = static_cast<double>(pm);
    return object;
}

int32_t GTDataPurchase::_newAutoIndex() { return GTRecordFields::newAutoIndex(kAutoIndexKey); }

}  // namespace gtuser2
