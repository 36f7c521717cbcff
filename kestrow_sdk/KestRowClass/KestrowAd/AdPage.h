#pragma once
// One interstitial or rewarded-video placement: the pools and header bidders its configuration
// names, its check chain, the loading of its pools and bids, the auction that tells each bidder
// whether it beat the ready pool ads, and the show of the highest-priced ready ad.
// Engine thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBiddable.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidder.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdCheckChain.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdIntersitialShowListener.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPool.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdVideoShowListener.h"

namespace ad {

class AdPage : public engine::Ref {
public:
    using PoolMap = std::map<std::string, engine::RefPtr<AdPool>>;
    using BidderMap = std::map<std::string, engine::RefPtr<AdBidder>>;
    using LoadCallback = std::function<void()>;

    // Autoreleased; null only when memory runs out.
    static AdPage* create();

    void init(const std::string& name, AdCheckChain* chain, const PoolMap& pools, const BidderMap& bidders);
    void init(const std::string& name, AdCheckChain* chain, const PoolMap& pools);

    // Loads the pools along their strategies and asks the bidders for prices, when the chain passes.
    void preload(LoadCallback callback);
    // Whether an ad is ready to show; the check chain is not consulted.
    bool isReady();
    void showInterstitial(AdIntersitialShowListener* listener);
    void showVideo(AdVideoShowListener* listener);

    bool _isAuctionPrepareReady() const;
    std::vector<AdBiddable> _sortBiddableByPrice() const;
    // The first entry whose adapter is ready.
    bool _getMaxPriceBiddable(AdBiddable& best) const;
    void _doAuction();
    AdPoolItem* _getMaxWeightReadyPoolItem() const;

    const std::string& getName() const { return name_; }
    const std::vector<std::string>& getAdKeys() const { return adKeys_; }
    const PoolMap& getPools() const { return pools_; }
    const BidderMap& getBidders() const { return bidders_; }

protected:
    AdPage();
    ~AdPage() override;

    // What the callbacks handed to preloaders and bidders hold instead of the page: those outlive
    // it, and holding the page itself would make a cycle. Null once the page is gone.
    std::shared_ptr<AdPage*> self_;

    std::string name_;
    engine::RefPtr<AdCheckChain> chain_;
    PoolMap pools_;
    std::vector<std::string> adKeys_;
    BidderMap bidders_;
};

// The page key whose eCPM lies nearest the winning bid (in-house keys skipped; only a strictly
// nearer key replaces), starting from the bidder's own ad key. Shared with the banner page.
std::string priceReferenceAdKey(const std::vector<std::string>& adKeys, const std::string& ownAdKey, float bid);

}  // namespace ad
