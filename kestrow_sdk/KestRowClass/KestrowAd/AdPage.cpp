/*
 * Runs one placement page: loads its ad pools, asks its header bidders for prices, holds an
 * auction between them and shows the best ready ad. preload() starts the loads and price requests,
 * and each completion calls _doAuction(), which acts only once nothing is pending. The auction
 * tells bidders whether they won and starts the winner's load. showInterstitial() and showVideo()
 * do not use its result: they sort by price again and take the first entry whose adapter is ready.
 * init() must come first, as it fills the pools, bidders and condition chain.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPage.h"

#include <cmath>
#include <limits>
#include <new>

#include "engine/base/Log.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPreloader.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthLogSender.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

// Finds the network ad key whose eCPM lies nearest the bid. For a bid of 3.0 and keys at 2.0 and
// 3.5, the distances are 1.0 and 0.5, so the second is returned. In-house keys are skipped; with
// no other key the bidder's own is returned. On a tie the earlier key stays.
std::string priceReferenceAdKey(const std::vector<std::string>& adKeys, const std::string& ownAdKey, float bid) {
    std::string reference = ownAdKey;
    float best = std::numeric_limits<float>::max();
    for (const auto& adKey : adKeys) {
        if (AdWorthStatistic::getInstance()->getAdTypeByAdKey(adKey) == AdType_Native_Kestrow) continue;
        const float distance = std::fabs(AdWorthUtils::getInstance()->getEcpmForAdKey(adKey) - bid);
        if (distance < best) {
            best = distance;
            reference = adKey;
        }
    }
    return reference;
}

// self_ is a shared cell holding this page's address. Pending callbacks keep a weak_ptr to it, so
// they do not keep the page alive, and the destructor's null tells a late one that the page is
// gone.
AdPage::AdPage() : self_(std::make_shared<AdPage*>(this)) {}

AdPage::~AdPage() { *self_ = nullptr; }

AdPage* AdPage::create() {
    auto* page = new (std::nothrow) AdPage();
    if (page) page->autorelease();
    return page;
}

void AdPage::init(const std::string& name, AdCheckChain* chain, const PoolMap& pools, const BidderMap& bidders) {
    // Set first because the three-argument init() leaves bidders_ untouched.
    bidders_ = bidders;
    init(name, chain, pools);
}

void AdPage::init(const std::string& name, AdCheckChain* chain, const PoolMap& pools) {
    name_ = name;
    pools_ = pools;
    chain_ = chain;
    // Keeps a repeated init() from listing the former pools' keys as well.
    adKeys_.clear();
    for (const auto& [poolName, pool] : pools_) {
        for (const auto& item : pool->getItems()) adKeys_.push_back(item->getAdKey());
    }
}

void AdPage::preload(LoadCallback callback) {
    // A refused preload starts no load or price request and does not call the callback.
    if (chain_ && !chain_->check()) {
        KestrowTool::AdLog("AdPgae::加载插屏，条件不满足");
        return;
    }
    // Keeps the page alive through both loops, should a callback drop the last outside reference.
    engine::RefPtr<AdPage> keep(this);
    for (const auto& [poolName, pool] : pools_) {
        // Only logs a warning; the pool is loaded all the same.
        if (name_ != AdUtils::shared()->getOnResumePage() && poolName == "admob_open") {
            engine::Log::format(engine::LogLevel::Warning, "AdPage", "Assert failed: admob openads page (%s) error",
                                name_.c_str());
        }
        AdPreloader* preloader = pool->getPreloader();
        if (!preloader) continue;
        std::weak_ptr<AdPage*> self = self_;
        // Copied because the callback may run after this loop, when a reference into pools_ could
        // be stale.
        const std::string name = poolName;
        preloader->start(
            [self, name](const AdPreloader::LoadedList& loaded) {
                auto held = self.lock();
                AdPage* page = held ? *held : nullptr;
                if (!page) return;
                page->_doAuction();
                KestrowTool::AdLog("AdPage[%s]::pool[%s]请求全部结束，共成功%d个", page->name_.c_str(), name.c_str(),
                                   static_cast<int>(loaded.size()));
                for (const auto& adapter : loaded) KestrowTool::AdLog("AdPage::%s请求成功", adapter->getAdKey().c_str());
            },
            callback);
    }
    for (const auto& [bidderName, bidder] : bidders_) {
        std::weak_ptr<AdPage*> self = self_;
        bidder->requestPrice([self] {
            auto held = self.lock();
            if (held && *held) (*held)->_doAuction();
        });
    }
}

bool AdPage::isReady() {
    AdBiddable best;
    return _getMaxPriceBiddable(best);
}

// Pools without a preloader do not count as pending, and a page with no pools or bidders is ready
// at once.
bool AdPage::_isAuctionPrepareReady() const {
    for (const auto& [name, pool] : pools_) {
        if (pool->getPreloader() && pool->getPreloader()->isRunning()) return false;
    }
    for (const auto& [name, bidder] : bidders_) {
        if (bidder->getState() == AdBidder::State_Loading) return false;
    }
    return true;
}

std::vector<AdBiddable> AdPage::_sortBiddableByPrice() const {
    std::vector<AdBiddable> entries;
    AdAdapterFactory* adapters = AdAdapterFactory::getInstance();
    for (const auto& [name, pool] : pools_) {
        for (const auto& item : pool->getItems()) {
            AdAdapter* adapter = adapters->getAdapter(item->getAdKey());
            if (adapter && adapter->isReady()) {
                entries.push_back({AdWorthUtils::getInstance()->getEcpmForAdKey(item->getAdKey()), adapter, false, nullptr});
            }
        }
    }
    for (const auto& [name, bidder] : bidders_) {
        const int32_t state = bidder->getState();
        // A bidder with only a price is listed too, so the auction can weigh it before its ad is
        // loaded.
        if (state == AdBidder::State_PriceReady || state == AdBidder::State_Loaded) {
            entries.push_back({bidder->getBidPrice(), bidder->getAdapter(), true, bidder.get()});
        }
    }
    AdBiddable::sortByPrice(entries);
    return entries;
}

bool AdPage::_getMaxPriceBiddable(AdBiddable& best) const {
    for (const AdBiddable& entry : _sortBiddableByPrice()) {
        // Passes over bidders that have a price but no ready ad, so a cheaper ready ad can be
        // shown instead. The list must come sorted highest price first for the first match to be
        // the best.
        if (entry.adapter && entry.adapter->isReady()) {
            best = entry;
            return true;
        }
    }
    return false;
}

// Walks the offers from the highest price down until one decides the round. With a ready pool ad
// at 5 and priced bidders at 8 and 6, the 8 wins and starts loading and the 6 is told it lost.
// With the pool ad at 9, it decides the round, both bidders lose and there is no winner.
void AdPage::_doAuction() {
    // Each pool and bidder completion calls in here; calls made while others are still pending
    // stop at this line.
    if (!_isAuctionPrepareReady()) return;
    engine::RefPtr<AdPage> keep(this);
    bool decided = false;
    AdBidder* winner = nullptr;
    for (const AdBiddable& entry : _sortBiddableByPrice()) {
        if (!decided) {
            if (!entry.isBidder) {
                decided = entry.adapter->isReady();
            } else if (entry.bidder->getState() == AdBidder::State_PriceReady) {
                winner = entry.bidder;
                winner->notifyWin();
                winner->preloadAd();
                decided = true;
            }
        } else if (entry.isBidder && entry.bidder->getState() == AdBidder::State_PriceReady) {
            entry.bidder->notifyLoss();
        }
    }
    if (winner) {
        winner->setPriceReferenceAdKey(
            priceReferenceAdKey(adKeys_, winner->getAdapter()->getAdKey(), winner->getBidPrice()));
    }
}

// Chooses by configured weight, not price, and also requires isCanShow(). On equal weights the
// item met first stays.
AdPoolItem* AdPage::_getMaxWeightReadyPoolItem() const {
    AdPoolItem* best = nullptr;
    AdAdapterFactory* adapters = AdAdapterFactory::getInstance();
    for (const auto& [name, pool] : pools_) {
        for (const auto& item : pool->getItems()) {
            KestrowTool::AdLog("AdPage:pool:%s, item:%s", name.c_str(), item->getAdKey().c_str());
            AdAdapter* adapter = adapters->getAdapter(item->getAdKey());
            if (!adapter || !adapter->isReady() || !adapter->isCanShow()) continue;
            KestrowTool::AdLog("AdPage:Ready: %s", item->getAdKey().c_str());
            if (!best || item->getWeight() > best->getWeight()) best = item.get();
        }
    }
    return best;
}

void AdPage::showInterstitial(AdIntersitialShowListener* listener) {
    // A listener may drop the page's last reference while a show or failure is being reported.
    engine::RefPtr<AdPage> keep(this);
    if (chain_ && !chain_->check()) {
        KestrowTool::AdLog("AdPgae::展示插屏，条件不满足");
        if (listener) listener->onIntersitialAdShowFailed("不满足展示条件");
        return;
    }
    // Counted once the conditions pass but before an ad is looked for, so a chance with no ready
    // ad is still recorded.
    gtuser2::GTUser::getInstance()->shouldDisplayPlacement(name_);
    AdWorthLogSender::getInstance()->onAdShouldShow_Interstitial();
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onAdShouldShow(zelAnalytics::ZelGoogleAnalytics::ANA_AD_INTERSTITIAL,
                                                                    name_, 0);
    AdBiddable best;
    if (!_getMaxPriceBiddable(best)) {
        KestrowTool::AdLog("AdPage:展示插屏：无广告可展示");
        if (listener) listener->onIntersitialAdShowFailed("no ready adapter");
        return;
    }
    // A winning bid is shown through its bidder, not directly through its adapter.
    if (best.isBidder) {
        best.bidder->showAd(listener);
        return;
    }
    // The banner is hidden before an app open ad covers the screen; a null banner is skipped.
    if (best.adapter->getAdType() == AdType_Interstitial_Admob_Open) {
        if (AdUtilsBanner* banner = AdUtils::shared()->banner) banner->visibleHide();
    }
    best.adapter->show(listener);
}

void AdPage::showVideo(AdVideoShowListener* listener) {
    engine::RefPtr<AdPage> keep(this);
    if (chain_ && !chain_->check()) {
        KestrowTool::AdLog("adpage:%s:展示视频，条件不满足", name_.c_str());
        // Refused conditions end in a canceled reward and a missing ad in a close, both with a
        // null adapter, which listeners must accept.
        if (listener) listener->onVideoAdRewardCanceled(nullptr);
        return;
    }
    gtuser2::GTUser::getInstance()->shouldDisplayPlacement(name_);
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onAdShouldShow(zelAnalytics::ZelGoogleAnalytics::ANA_AD_VIDEO,
                                                                    name_, 0);
    AdBiddable best;
    if (!_getMaxPriceBiddable(best)) {
        KestrowTool::AdLog("adpage:%s:展示视频：无广告可展示", name_.c_str());
        if (listener) listener->onVideoAdClosed(nullptr);
        return;
    }
    KestrowTool::AdLog("adpage:%s:展示视频：%s", name_.c_str(), best.adapter->getAdKey().c_str());
    if (best.isBidder) {
        best.bidder->showVideo(listener);
    } else {
        best.adapter->showVideo(listener);
    }
}

}  // namespace ad
