#pragma once
// The banner placement: keeps one banner on screen and replaces it by the best-paying loaded
// banner whenever its pools finish loading, and runs the bidding-banner auction, where a bidding
// banner wins when its value per second over one level beats the best pool banner's. When the
// bidding banner closes the pool banner comes back. Engine thread only.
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
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPool.h"

namespace ad {

class AdBannerPage : public engine::Ref {
public:
    using PoolMap = std::map<std::string, engine::RefPtr<AdPool>>;
    using BidderMap = std::map<std::string, engine::RefPtr<AdBidder>>;

    static AdBannerPage* create();
    ~AdBannerPage() override;

    void init(const std::string& name, AdCheckChain* chain, const PoolMap& pools, const BidderMap& bidders);
    void init(const std::string& name, AdCheckChain* chain, const PoolMap& pools);

    void visibleShow();
    void visibleHide();
    bool getisBannerVisible() const { return visible_; }
    bool getHaveWinningBidder() const;
    AdBidder* getWinningbidder() const { return winningBidder_; }

    void preload();
    void preloadOnly();
    // Puts the best ready banner on screen and gives the shown adapter.
    AdAdapter* showBanner();
    void startGetBiddingPrice(int seconds);
    void showBiddingBanner();
    void onCloseBiddingBanner();
    void onBidPriceGetOver(int seconds);

    bool _isAuctionPrepareReady() const;
    std::vector<AdBiddable> _sortBiddableByPriceOnlyPool() const;
    std::vector<AdBiddable> _sortBiddableByPriceOnlyBid() const;
    bool _getMaxPriceBiddable(AdBiddable& best) const;
    AdBidder* _doAuctionFacebook(int seconds);
    void _onOnePoolPreloadFinished(AdPool* pool);
    void setBannerRefreshLog();

    const std::string& getName() const { return name_; }
    AdAdapter* getShownAdapter() const { return shownAdapter_; }
    AdAdapter* getSavedPoolAdapter() const { return savedPoolAdapter_; }
    bool isWinnerPending() const { return winnerPending_; }

private:
    AdBannerPage();

    static int averageLevelSeconds();
    static float refreshSecondsFor(const std::string& adKey);
    // Hides the shown banner when it is a banner adapter other than `next`, noting it in `change`.
    void hideShownUnless(AdAdapter* next, std::string& change, bool pause);
    void firstShowDone();

    std::string name_;
    engine::RefPtr<AdCheckChain> chain_;
    PoolMap pools_;
    std::vector<std::string> adKeys_;
    AdAdapter* shownAdapter_ = nullptr;      // not held: the adapter registry holds it
    AdAdapter* savedPoolAdapter_ = nullptr;  // not held
    AdBidder* winningBidder_ = nullptr;      // not held: the bidder registry holds it
    BidderMap bidders_;
    int32_t lastRefreshTime_ = 0;
    bool firstShowPending_ = true;
    bool visible_ = true;
    bool winnerPending_ = false;
    // What the callbacks handed to preloaders and bidders hold instead of the page.
    std::shared_ptr<AdBannerPage*> self_;
    long long nextTimer_ = 0;
};

}  // namespace ad
