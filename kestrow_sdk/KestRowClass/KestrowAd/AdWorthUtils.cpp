#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"

#include <new>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidder.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"

namespace ad {

AdWorthUtils* AdWorthUtils::getInstance() {
    static AdWorthUtils* instance = new (std::nothrow) AdWorthUtils();
    return instance;
}

float AdWorthUtils::storedEcpm(const std::string& adKey) const {
    auto found = ecpm_.find(adKey);
    return found == ecpm_.end() ? 0.0f : found->second;
}

float AdWorthUtils::getEcpmForAdKey(const std::string& adKey) const {
    if (AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(adKey)) {
        return storedEcpm(bidder->getPriceReferenceAdKey());
    }
    if (ecpm_.count(adKey)) return storedEcpm(adKey);
    const auto underscore = adKey.find('_');
    if (underscore != std::string::npos) return storedEcpm(adKey.substr(underscore + 1));
    return 0.0f;
}

float AdWorthUtils::hasDisplayPlacement(const std::string& adKey, int adType, const std::string& typeName) {
    const float ecpm = getEcpmForAdKey(adKey);
    displays_.push_back({adKey, adType, typeName, ecpm});
    return ecpm;
}

void AdWorthUtils::reset() {
    country.clear();
    ecpm_.clear();
    displays_.clear();
}

}  // namespace ad
