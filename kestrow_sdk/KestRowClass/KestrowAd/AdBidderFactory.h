#pragma once
// The registry of header bidders: exactly one per ad key for the life of the process, and the
// table that gives a bidder's ad type by show type and bidder name. Engine thread only.
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidder.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdType.h"

namespace ad {

class AdBidderFactory : public engine::Ref {
public:
    static AdBidderFactory* getInstance();
    // The registry when one exists, else null (never creates it).
    static AdBidderFactory* existingInstance();
    // Tests: drops the registry and its bidders.
    static void destroyInstance();

    // "criteo" gives the Criteo bidding type of the format, any other name the Facebook one;
    // an unknown show type gives 0.
    static int adTypeForPlatform(int showType, const std::string& bidderName);

    AdBidder* getBidder(const std::string& adKey) const;
    // Despite its name it gives a bidder: the registered one, else a new one over the adapter
    // registry's adapter of the ad key.
    AdBidder* getOrCreateAdapter(int showType, const std::string& bidderName, const std::string& adKey);

private:
    AdBidderFactory() = default;

    std::unordered_map<std::string, engine::RefPtr<AdBidder>> registry_;
};

}  // namespace ad
