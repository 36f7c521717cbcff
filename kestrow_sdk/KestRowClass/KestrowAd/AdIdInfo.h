#pragma once
// One ad key of the ad configuration as the worth statistics see it.
#include <cstdint>
#include <string>

namespace ad {

struct AdIdInfo {
    std::string adKey;
    int32_t showType = 0;  // an AdShowType
    int32_t adType = 0;    // an AdType; 999 for a network the factories do not list
    std::string platform;  // the network's name as the configuration gives it
    int32_t priority = 0;  // the key's number in the pools that list it; 0 when none does
};

}  // namespace ad
