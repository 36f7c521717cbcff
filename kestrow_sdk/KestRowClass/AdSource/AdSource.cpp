/*
 * Fills an install record, ranks it, and turns it into JSON and back. The long create() takes an
 * empty autoreleased record and fills it through the long init(), while initWithJsonObject() fills
 * one from the short keys that toJson() writes, so those two must change together. The rank is
 * worked out from the from type and channel on each call and is not stored.
 */
#include "kestrow_sdk/KestRowClass/AdSource/AdSource.h"

#include <array>
#include <new>

#include "engine/base/Create.h"

namespace adsource {

namespace {
// Indexed by from type 0 to 4, so the order must follow the enum: S2S (1) ranks 2, GoogleS2SApi
// (4) ranks 4.
constexpr std::array<uint32_t, 5> kPriorityByFromType = {3, 2, 1, 1, 4};
}

AdSource* AdSource::create() { return engine::createAutoreleased<AdSource>(); }

AdSource* AdSource::create(AdSourceFromType fromType, const std::string& channel, const std::string& subChannelFrom,
                           const std::string& subChannelCreative, const std::string& country, float price,
                           const std::string& campaignId) {
    AdSource* source = create();
    if (source) source->init(fromType, channel, subChannelFrom, subChannelCreative, country, price, campaignId);
    return source;
}

bool AdSource::init() {
    fromType = AdSourceFromType_None;
    return true;
}

bool AdSource::init(AdSourceFromType type, const std::string& channelText, const std::string& from,
                    const std::string& creative, const std::string& countryText, float priceValue,
                    const std::string& campaign) {
    fromType = type;
    channel = channelText;
    subChannelFrom = from;
    subChannelCreative = creative;
    country = countryText;
    price = priceValue;
    campaignId = campaign;
    return true;
}

uint32_t AdSource::getPriority() const {
    const bool referrer = fromType == AdSourceFromType_GoogleBroadcast || fromType == AdSourceFromType_GoogleReferrerApi;
    if (referrer && channel == "facebook") return 3;
    return getPriorityByFromType(fromType);
}

uint32_t AdSource::getPriorityByFromType(AdSourceFromType type) {
    const auto index = static_cast<uint32_t>(type);
    // The unsigned cast turns a negative type into a huge index, so one bound check covers both
    // ends: -1 and None (99) both rank 0.
    return index < kPriorityByFromType.size() ? kPriorityByFromType[index] : 0;
}

json11::Json AdSource::toJson() const {
    return json11::Json::object{
        {"ft", static_cast<int>(fromType)}, {"ch", channel},   {"scf", subChannelFrom},
        {"scc", subChannelCreative},        {"c", country},    {"p", static_cast<double>(price)},
        {"cmpid", campaignId},
    };
}

void AdSource::initWithJsonObject(const json11::Json::object& object) {
    // Reading on would set the from type to 0, which is FacebookApi; returning here keeps an empty
    // record at None.
    if (object.empty()) return;
    const auto read = [&object](const char* key) -> const json11::Json& {
        // Static because the lambda returns a reference, which must outlive the call.
        static const json11::Json missing;
        const auto found = object.find(key);
        return found == object.end() ? missing : found->second;
    };
    fromType = static_cast<AdSourceFromType>(read("ft").int_value());
    channel = read("ch").string_value();
    subChannelFrom = read("scf").string_value();
    subChannelCreative = read("scc").string_value();
    country = read("c").string_value();
    if (object.count("cmpid")) campaignId = read("cmpid").string_value();
    price = static_cast<float>(read("p").number_value());
}

}  // namespace adsource
