/*
 * Makes a prop record from its values or from JSON text and turns it back into JSON.
 * GTRecordFields handles the part it has in common with purchase records; only "pc" is read and
 * written here.
 */
#include "kestrow_sdk/KestRowClass/Statistics/GTDataProp.h"

namespace gtuser2 {

using json11::Json;

GTDataProp* GTDataProp::create(int32_t pltid, int32_t pid, int32_t pc, const std::vector<int32_t>& gais, int32_t ci1,
                               int32_t ci2, int32_t lsl, int32_t dayIndex, int32_t totalPlaySeconds,
                               int32_t firstLoginTime) {
    auto* made = new GTDataProp();
    return GTRecordFields::autoreleased(
        made, made->init(pltid, pid, pc, gais, ci1, ci2, lsl, dayIndex, totalPlaySeconds, firstLoginTime));
}

GTDataProp* GTDataProp::create(const std::string& jsonText) {
    auto* made = new GTDataProp();
    return GTRecordFields::autoreleased(made, made->init(jsonText));
}

bool GTDataProp::init(int32_t pltid, int32_t pid, int32_t pcValue, const std::vector<int32_t>& gais, int32_t ci1,
                      int32_t ci2, int32_t lsl, int32_t dayIndex, int32_t totalPlaySeconds, int32_t firstLoginTime) {
    pc = pcValue;
    // The key picks the prop counter, which keeps these numbers apart from those of the purchase
    // records.
    fields.make(pltid, pid, gais, ci1, ci2, lsl, dayIndex, totalPlaySeconds, firstLoginTime, kAutoIndexKey);
    return true;
}

bool GTDataProp::init(const std::string& jsonText) {
    Json object;
    // Returns before anything is assigned, so a text that does not parse leaves the record as it
    // was.
    if (!GTRecordFields::parse(jsonText, object)) return false;
    fields.read(object);
    // json11 answers 0 for a missing or non-numeric "pc", so such a record still loads.
    pc = object["pc"].int_value();
    return true;
}

Json GTDataProp::toJson() const {
    Json::object object;
    fields.write(object);
    object["pc"] = pc;
    return object;
}

int32_t GTDataProp::_newAutoIndex() { return GTRecordFields::newAutoIndex(kAutoIndexKey); }

}  // namespace gtuser2
