#pragma once
// One install source: which attribution source reported the install, its ad channel, two
// sub-channel texts, the user's country, a price and a campaign id. Records live on the heap,
// reference counted: create() hands out an autoreleased one, a holder retains it.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "json/Json.h"

namespace adsource {

enum AdSourceFromType : int32_t {
    AdSourceFromType_FacebookApi = 0,          // the social network's answer through the Java side
    AdSourceFromType_S2S = 1,                  // the maker's own server-to-server attribution
    AdSourceFromType_GoogleBroadcast = 2,      // the install-referrer broadcast
    AdSourceFromType_GoogleReferrerApi = 3,    // the install-referrer API
    AdSourceFromType_GoogleS2SApi = 4,         // the conversion API's "first_open" answer
    AdSourceFromType_None = 99,                // the empty record
};

class AdSource : public engine::Ref {
public:
    // An empty record (from type 99), autoreleased.
    static AdSource* create();
    static AdSource* create(AdSourceFromType fromType, const std::string& channel, const std::string& subChannelFrom,
                            const std::string& subChannelCreative, const std::string& country, float price,
                            const std::string& campaignId);

    bool init();
    bool init(AdSourceFromType fromType, const std::string& channel, const std::string& subChannelFrom,
              const std::string& subChannelCreative, const std::string& country, float price,
              const std::string& campaignId);

    // A referrer (from type 2 or 3) whose channel is exactly "facebook" ranks with the social
    // network's own answer; otherwise the kind decides.
    uint32_t getPriority() const;
    static uint32_t getPriorityByFromType(AdSourceFromType fromType);

    // All seven keys: "ft", "ch", "scf", "scc", "c", "p", "cmpid".
    json11::Json toJson() const;
    // An empty object changes nothing; a missing or mistyped member reads as 0 or empty, and a
    // missing "cmpid" keeps the campaign id.
    void initWithJsonObject(const json11::Json::object& object);

    AdSourceFromType fromType = AdSourceFromType_None;
    std::string channel;
    std::string subChannelFrom;
    std::string subChannelCreative;
    std::string country;
    std::string campaignId;
    float price = 0.0f;
};

}  // namespace adsource
