/*
 * Creates bidders on demand and keeps them by ad key, pairing each with an adapter from the
 * adapter registry whose type follows from show type and bidder name.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"

#include <new>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"

namespace ad {

namespace {
// Trivially destructible, so lookups stay safe while the process exits.
AdBidderFactory* instance = nullptr;
}  // namespace

AdBidderFactory* AdBidderFactory::getInstance() {
    if (!instance) instance = new (std::nothrow) AdBidderFactory();
    return instance;
}

AdBidderFactory* AdBidderFactory::existingInstance() { return instance; }

void AdBidderFactory::destroyInstance() {
    // The pointer is cleared before the release, so a lookup made while the bidders are destroyed
    // finds no registry instead of a dying one.
    AdBidderFactory* dropped = instance;
    instance = nullptr;
    if (dropped) dropped->release();
}

int AdBidderFactory::adTypeForPlatform(int showType, const std::string& bidderName) {
    const bool criteo = bidderName == "criteo";
    switch (showType) {
        case AdShowType_Banner: return criteo ? AdType_Banner_Criteo_Bid : AdType_Banner_Facebook_Bid;
        case AdShowType_Interstitial: return criteo ? AdType_Interstitial_Criteo_Bid : AdType_Interstitial_Facebook_Bid;
        // The bidder name plays no part for video: even "criteo" gives the Facebook type.
        case AdShowType_Video: return AdType_Video_Facebook_Bid;
        default: return 0;
    }
}

AdBidder* AdBidderFactory::getBidder(const std::string& adKey) const {
    auto found = registry_.find(adKey);
    return found == registry_.end() ? nullptr : found->second.get();
}

AdBidder* AdBidderFactory::getOrCreateAdapter(int showType, const std::string& bidderName, const std::string& adKey) {
    // The ad key alone decides, so a registered bidder is returned even when show type or name
    // differ.
    if (AdBidder* registered = getBidder(adKey)) return registered;
    const auto type = static_cast<AdType>(adTypeForPlatform(showType, bidderName));
    AdAdapter* adapter = AdAdapterFactory::getInstance()->getOrCreateAdapter(type, adKey, adKey);
    if (!adapter) return nullptr;
    AdBidder* bidder = AdBidder::create(adapter);
    // The registry's reference keeps the autoreleased bidder alive. Failures register nothing, so
    // a later call tries again.
    if (bidder) registry_[adKey] = bidder;
    return bidder;
}

}  // namespace ad
