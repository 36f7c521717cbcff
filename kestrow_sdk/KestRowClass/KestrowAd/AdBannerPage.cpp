/*
 * Picks which banner adapter is on screen. A finished preload leads, after a short timer, to
 * showBanner and then to an auction; an answered price request goes straight to the auction. The
 * auction stores its result in winningBidder_, which showBiddingBanner puts on screen while
 * savedPoolAdapter_ remembers the banner it displaced for onCloseBiddingBanner. Both display paths
 * hide or pause the old banner, log its time and show the new one before they change
 * shownAdapter_. Callbacks reach the page through self_, so init and the loading calls may be
 * followed by the page's destruction at any time.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBannerPage.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <new>

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowAppConfig.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterBanner.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPage.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPreloader.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthLogSender.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowDelegate.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {

constexpr float kPoolFinishDelay = 0.1f;
// Stands in for the level length when the caller passes less than one second, so the auction never
// divides by zero.
constexpr int kDefaultLevelSeconds = 30;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
zelAnalytics::ZelGoogleAnalytics* analytics() { return zelAnalytics::ZelGoogleAnalytics::getInstance(); }

// Gives null for a null adapter as well as for one that is not a banner, so callers need only one
// test.
AdAdapterBanner* asBanner(AdAdapter* adapter) { return dynamic_cast<AdAdapterBanner*>(adapter); }

// Guards the divisions by a refresh interval: zero, negative, infinite and NaN values are all
// refused.
bool usableRefresh(float seconds) { return std::isfinite(seconds) && seconds > 0.0f; }

}  // namespace

// self_ is a shared cell that contains the page's address. Callbacks take weak pointers to the
// cell, so they neither keep the page alive nor touch it once it is gone.
AdBannerPage::AdBannerPage() : self_(std::make_shared<AdBannerPage*>(this)) {}

// The cell is emptied first, so a callback that has already locked it reads null instead of a
// dying page. Timers scheduled with the page as target are dropped as well.
AdBannerPage::~AdBannerPage() {
    *self_ = nullptr;
    scheduler()->unscheduleAllForTarget(this);
}

AdBannerPage* AdBannerPage::create() {
    auto* page = new (std::nothrow) AdBannerPage();
    if (page) page->autorelease();
    return page;
}

// Bidders are stored before the shared setup runs. The three-argument form leaves bidders_ as it
// was, so calling that one again keeps the earlier bidders.
void AdBannerPage::init(const std::string& name, AdCheckChain* chain, const PoolMap& pools, const BidderMap& bidders) {
    bidders_ = bidders;
    init(name, chain, pools);
}

void AdBannerPage::init(const std::string& name, AdCheckChain* chain, const PoolMap& pools) {
    name_ = name;
    pools_ = pools;
    chain_ = chain;
    // Only the page's own pointers are reset here; a banner that is still on screen is not hidden
    // by this.
    shownAdapter_ = nullptr;
    savedPoolAdapter_ = nullptr;
    winningBidder_ = nullptr;
    firstShowPending_ = true;
    visible_ = true;
    winnerPending_ = false;
    lastRefreshTime_ = 0;
    // Rebuilt from scratch in pool name order, then item order. The auction hands this list to
    // priceReferenceAdKey when a bidder wins.
    adKeys_.clear();
    for (const auto& [poolName, pool] : pools_) {
        for (const auto& item : pool->getItems()) adKeys_.push_back(item->getAdKey());
    }
}

// The cast drops the fraction, so an average of 0.9 s becomes 0 and the auction falls back to
// kDefaultLevelSeconds.
int AdBannerPage::averageLevelSeconds() {
    return static_cast<int>(LevelActionStatistics::getInstance()->getLastLevelAverageTime(5));
}

float AdBannerPage::refreshSecondsFor(const std::string& adKey) {
    return KestrowAppConfig::getInstance()->getBannerRefreshTime(adKey);
}

// --- visibility -------------------------------------------------------------------------------------

void AdBannerPage::visibleShow() {
    KestrowTool::AdLog("banner::visibleShow");
    if (AdAdapterBanner* banner = asBanner(shownAdapter_)) banner->visibleShow();
    visible_ = true;
}

// Clearing visible_ does more than hide the view: preload and showBanner then do nothing new until
// visibleShow or another show sets it again.
void AdBannerPage::visibleHide() {
    if (AdAdapterBanner* banner = asBanner(shownAdapter_)) banner->visibleHide();
    visible_ = false;
}

// True only between a won auction and the show of its banner, and only once the ad has loaded. The
// winner is still State_Loading right after the auction, so this can stay false for a while after
// winnerPending_ is set.
bool AdBannerPage::getHaveWinningBidder() const {
    return winningBidder_ && winnerPending_ && winningBidder_->getState() == AdBidder::State_Loaded &&
           winningBidder_->getAdapter()->isReady();
}

// --- loading ----------------------------------------------------------------------------------------

void AdBannerPage::preload() {
    KestrowTool::AdLog("banner::preload");
    if (!visible_ || (chain_ && !chain_->check())) return;
    for (const auto& [poolName, pool] : pools_) {
        AdPreloader* preloader = pool->getPreloader();
        if (!preloader) continue;
        std::weak_ptr<AdBannerPage*> self = self_;
        // Not held: the preloader's pool holds the callback, and the page holds the pool.
        AdPool* finished = pool.get();
        // The callback captures a weak pointer because the pool keeps it and the page keeps the
        // pool; a strong one would form a cycle.
        preloader->start(
            [self, finished](const AdPreloader::LoadedList&) {
                auto held = self.lock();
                AdBannerPage* page = held ? *held : nullptr;
                if (!page) return;
                char key[256];
                // The pool name and the clock go into the key so that timers of different pools,
                // which share the page as target, have different keys.
                std::snprintf(key, sizeof key, "on_pool_preload_finished_%s_%lld", finished->getName().c_str(),
                              static_cast<long long>(engine::Clock::millisecondsSinceEpoch()));
                // The pool is handled kPoolFinishDelay later, outside the preloader's own
                // callback. The page is the timer's target, so its destructor cancels the timer,
                // and the weak pointer is checked again when it fires.
                scheduler()->scheduleOnce(
                    [self, finished](float) {
                        auto alive = self.lock();
                        if (alive && *alive) (*alive)->_onOnePoolPreloadFinished(finished);
                    },
                    page, kPoolFinishDelay, false, key);
            },
            nullptr);
    }
    AdWorthLogSender::getInstance()->onAdShouldShow_Banner();
    analytics()->onAdShouldShow(zelAnalytics::ZelGoogleAnalytics::ANA_AD_BANNER, "banner", 0);
}

// Runs once per finished pool, but goes on only when no preloader is running any more, so with
// three pools the first two to finish normally return early.
void AdBannerPage::_onOnePoolPreloadFinished(AdPool* pool) {
    KestrowTool::Log("banner pool preload finished: %s", pool ? pool->getName().c_str() : "");
    for (const auto& [name, each] : pools_) {
        if (each->getPreloader() && each->getPreloader()->isRunning()) return;
    }
    KestrowTool::Log("all banner pool preload finished");
    // Showing and bidding call out to adapters, bidders and the app delegate; the reference keeps
    // the page alive until both steps are done.
    engine::RefPtr<AdBannerPage> keep(this);
    // The banner is shown before the auction because the auction weighs bids against
    // shownAdapter_, which this call may change.
    showBanner();
    onBidPriceGetOver(averageLevelSeconds());
}

// Loads without showing anything and without asking visible_ or the check chain. Every finished
// pool tries an auction, and _isAuctionPrepareReady turns the attempt away while another pool is
// still loading.
void AdBannerPage::preloadOnly() {
    for (const auto& [poolName, pool] : pools_) {
        AdPreloader* preloader = pool->getPreloader();
        if (!preloader) continue;
        std::weak_ptr<AdBannerPage*> self = self_;
        preloader->start(
            [self](const AdPreloader::LoadedList&) {
                auto held = self.lock();
                if (held && *held) (*held)->onBidPriceGetOver(averageLevelSeconds());
            },
            nullptr);
    }
}

// --- price lists ------------------------------------------------------------------------------------

std::vector<AdBiddable> AdBannerPage::_sortBiddableByPriceOnlyPool() const {
    std::vector<AdBiddable> entries;
    AdAdapterFactory* adapters = AdAdapterFactory::getInstance();
    // Pool items enter only when their adapter is ready, priced by eCPM.
    for (const auto& [name, pool] : pools_) {
        for (const auto& item : pool->getItems()) {
            AdAdapter* adapter = adapters->getAdapter(item->getAdKey());
            if (adapter && adapter->isReady()) {
                entries.push_back({AdWorthUtils::getInstance()->getEcpmForAdKey(item->getAdKey()), adapter, false, nullptr});
            }
        }
    }
    // Despite the method's name, bidders of other types than AdType_Banner_Facebook_Bid compete
    // here too, at their bid price. A price alone is enough to be listed, so an entry may have no
    // loaded ad yet.
    for (const auto& [name, bidder] : bidders_) {
        const int32_t state = bidder->getState();
        if ((state == AdBidder::State_PriceReady || state == AdBidder::State_Loaded) &&
            bidder->getAdapter()->getAdType() != AdType_Banner_Facebook_Bid) {
            entries.push_back({bidder->getBidPrice(), bidder->getAdapter(), true, bidder.get()});
        }
    }
    AdBiddable::sortByPrice(entries);
    return entries;
}

// The counterpart of the pool list: between them, each bidder with a price or a loaded ad lands in
// exactly one list, chosen by its adapter's type.
std::vector<AdBiddable> AdBannerPage::_sortBiddableByPriceOnlyBid() const {
    std::vector<AdBiddable> entries;
    for (const auto& [name, bidder] : bidders_) {
        const int32_t state = bidder->getState();
        if ((state == AdBidder::State_PriceReady || state == AdBidder::State_Loaded) &&
            bidder->getAdapter()->getAdType() == AdType_Banner_Facebook_Bid) {
            entries.push_back({bidder->getBidPrice(), bidder->getAdapter(), true, bidder.get()});
        }
    }
    AdBiddable::sortByPrice(entries);
    return entries;
}

// Takes the first ready entry, not simply the first. With a bidder at 8.0 whose ad is not loaded
// and a pool ad at 5.0 that is, the pool ad is chosen. When nothing is ready, best is left
// untouched.
bool AdBannerPage::_getMaxPriceBiddable(AdBiddable& best) const {
    for (const AdBiddable& entry : _sortBiddableByPriceOnlyPool()) {
        if (entry.adapter && entry.adapter->isReady()) {
            best = entry;
            return true;
        }
    }
    return false;
}

// An auction waits for running preloaders and for bidders loading an ad. A bidder that is still
// waiting for its price does not hold it up.
bool AdBannerPage::_isAuctionPrepareReady() const {
    for (const auto& [name, pool] : pools_) {
        if (pool->getPreloader() && pool->getPreloader()->isRunning()) return false;
    }
    for (const auto& [name, bidder] : bidders_) {
        if (bidder->getState() == AdBidder::State_Loading) return false;
    }
    return true;
}

// --- showing ----------------------------------------------------------------------------------------

void AdBannerPage::hideShownUnless(AdAdapter* next, std::string& change, bool pause) {
    AdAdapterBanner* shown = asBanner(shownAdapter_);
    // Showing the same adapter again must not hide it first, and an adapter that is not a banner
    // has nothing to hide.
    if (!shown || shownAdapter_ == next) return;
    change += "隐藏当前:" + shown->getAdKey() + ", ";
    if (pause) {
        shown->pauseBanner();
    } else {
        shown->visibleHide();
    }
}

void AdBannerPage::firstShowDone() {
    if (!firstShowPending_) return;
    // Cleared before the app is called, so a show started from inside the callback does not report
    // a first show again. Only init arms it once more.
    firstShowPending_ = false;
    if (KestrowDelegate* app = KestrowSdk::getInstance()->getKestrowDelegate()) app->bannerFirstShowCallback();
}

AdAdapter* AdBannerPage::showBanner() {
    // When hidden or refused by the chain, the current adapter is returned unchanged. A null
    // result below means that no ad was ready; the banner on screen, if there is one, stays.
    if (!visible_ || (chain_ && !chain_->check())) return shownAdapter_;
    AdBiddable best;
    if (!_getMaxPriceBiddable(best)) return nullptr;
    KestrowTool::AdLog("banner::show_adapter: %s", best.adapter->getAdKey().c_str());
    std::string change;
    hideShownUnless(best.adapter, change, false);
    if (AdAdapterBanner* banner = asBanner(best.adapter)) {
        change += "展示banner广告:" + banner->getAdKey();
        // Must run before shownAdapter_ changes, because it logs the time of the banner that is
        // being replaced.
        setBannerRefreshLog();
        // A bidder listens to its own banner so that its state follows the show; a pool banner
        // gets no listener.
        banner->showBanner(best.isBidder ? static_cast<AdBannerShowListener*>(best.bidder) : nullptr);
        firstShowDone();
    }
    shownAdapter_ = best.adapter;
    KestrowTool::AdLog("banner::showAdapter: %s", change.c_str());
    if (AdUtilsBanner* manager = AdUtils::shared()->banner) {
        // Restarts the automatic refresh with the interval of the new banner, so shownAdapter_ has
        // to be assigned before this.
        manager->resetScheduleAutoRefresh(refreshSecondsFor(shownAdapter_->getAdKey()));
    }
    visible_ = true;
    analytics()->onInternetOKShouldShowAd("banner");
    return shownAdapter_;
}

void AdBannerPage::setBannerRefreshLog() {
    const int32_t now = AdTimeCountUtils::getInstance()->getInGameTimeTotalNow();
    // The first call only starts the clock. If a banner appears at second 100 and is replaced at
    // 130, the second call logs 30 seconds from 100 to 130 and starts the next span at 130.
    if (lastRefreshTime_ < 1) lastRefreshTime_ = now;
    if (!shownAdapter_) return;
    const std::string& adId = shownAdapter_->getAdId();
    analytics()->onBannerShowOrRefresh(adId, AdWorthUtils::getInstance()->getEcpmForAdKey(adId), now - lastRefreshTime_,
                                       lastRefreshTime_, now);
    lastRefreshTime_ = now;
}

// --- bidding ----------------------------------------------------------------------------------------

void AdBannerPage::startGetBiddingPrice(int seconds) {
    if (chain_ && !chain_->check()) {
        KestrowTool::AdLog("banner::加载Banner Bidding，条件不满足");
        return;
    }
    for (const auto& [name, bidder] : bidders_) {
        std::weak_ptr<AdBannerPage*> self = self_;
        // Each price answer or timeout runs an auction of its own with the prices known by then.
        // The bidder keeps the callback after calling it, hence the weak pointer.
        bidder->requestPrice([self, seconds] {
            auto held = self.lock();
            if (held && *held) (*held)->onBidPriceGetOver(seconds);
        });
    }
}

// Each run replaces the previous result, and an auction without a winner clears it.
void AdBannerPage::onBidPriceGetOver(int seconds) {
    engine::RefPtr<AdBannerPage> keep(this);
    winningBidder_ = _doAuctionFacebook(seconds);
    winnerPending_ = winningBidder_ != nullptr;
}

AdBidder* AdBannerPage::_doAuctionFacebook(int seconds) {
    if (!_isAuctionPrepareReady()) return nullptr;
    const std::vector<AdBiddable> bids = _sortBiddableByPriceOnlyBid();
    if (bids.empty()) return nullptr;
    AdBidder* candidate = bids.front().bidder;
    const float bid = bids.front().price;

    float poolPerSecond = 0.0f;
    const std::vector<AdBiddable> pool = _sortBiddableByPriceOnlyPool();
    if (!pool.empty()) {
        const float refresh = refreshSecondsFor(pool.front().adapter->getAdKey());
        if (usableRefresh(refresh)) poolPerSecond = pool.front().price / refresh;
    }
    // The banner on screen counts as well, since it may be missing from the list of ready ads. The
    // higher of the two rates is the one to beat.
    if (shownAdapter_ && shownAdapter_->getAdType() != AdType_Banner_Facebook_Bid) {
        const float refresh = refreshSecondsFor(shownAdapter_->getAdKey());
        if (usableRefresh(refresh)) {
            poolPerSecond =
                std::max(poolPerSecond, AdWorthUtils::getInstance()->getEcpmForAdKey(shownAdapter_->getAdId()) / refresh);
        }
    }
    const float levelSeconds = static_cast<float>(seconds >= 1 ? seconds : kDefaultLevelSeconds);
    AdBidder* winner = poolPerSecond < bid / levelSeconds ? candidate : nullptr;

    for (const AdBiddable& entry : bids) {
        // Only bidders with a fresh price are told the outcome. One that is already loaded can
        // still win, but is neither notified nor loaded a second time.
        if (entry.bidder->getState() != AdBidder::State_PriceReady) continue;
        if (entry.bidder == winner) {
            // The win is announced first: notifyWin acts only in State_PriceReady, and preloadAd
            // moves the state on to State_Loading.
            winner->notifyWin();
            winner->preloadAd();
        } else {
            entry.bidder->notifyLoss();
        }
    }
    if (winner) winner->setPriceReferenceAdKey(priceReferenceAdKey(adKeys_, winner->getAdapter()->getAdId(), bid));
    return winner;
}

void AdBannerPage::showBiddingBanner() {
    // Only a missing winner is turned away here; whether its ad has loaded is what
    // getHaveWinningBidder answers.
    if (!winningBidder_) return;
    engine::RefPtr<AdBannerPage> keep(this);
    AdBidder* winner = winningBidder_;
    AdAdapter* winning = winner->getAdapter();
    KestrowTool::AdLog("banner::show_adapter: %s", winning->getAdKey().c_str());
    std::string change;
    if (shownAdapter_) {
        // A bidding banner is never saved as the one to return to, so when one replaces another,
        // the earlier saved pool banner stays saved.
        if (shownAdapter_->getAdType() != AdType_Banner_Facebook_Bid) savedPoolAdapter_ = shownAdapter_;
        // The pool banner is paused rather than hidden, unlike in showBanner.
        hideShownUnless(winning, change, true);
    } else {
        savedPoolAdapter_ = nullptr;
    }
    if (AdAdapterBanner* banner = asBanner(winning)) {
        change += "展示banner广告:" + banner->getAdKey();
        setBannerRefreshLog();
        banner->showBanner(winner);
        winnerPending_ = false;
        AdTimeCountUtils::getInstance()->setFacebookShowTime(true);
        firstShowDone();
    }
    shownAdapter_ = winning;
    KestrowTool::AdLog("banner::showAdapter: %s", change.c_str());
    visible_ = true;
    analytics()->onInternetOKShouldShowAd("banner");
}

void AdBannerPage::onCloseBiddingBanner() {
    engine::RefPtr<AdBannerPage> keep(this);
    AdTimeCountUtils::getInstance()->setFacebookShowTime(false);
    // Nothing was on screen before the bidding banner, so there is nothing to restore and a new
    // load is started.
    if (!savedPoolAdapter_) {
        preload();
        return;
    }
    AdAdapter* back = savedPoolAdapter_;
    AdBiddable best;
    // The saved banner comes back unless a different ready one now ranks first; only then is the
    // refresh interval reset. With nothing ready, the saved one is used.
    if (_getMaxPriceBiddable(best) && best.adapter && best.adapter != back) {
        if (AdUtilsBanner* manager = AdUtils::shared()->banner) {
            manager->resetScheduleAutoRefresh(refreshSecondsFor(best.adapter->getAdKey()));
        }
        back = best.adapter;
    }
    KestrowTool::AdLog("banner::show_adapter: %s", back->getAdKey().c_str());
    std::string change;
    hideShownUnless(back, change, false);
    if (AdAdapterBanner* banner = asBanner(back)) {
        change += "展示banner广告:" + banner->getAdKey();
        setBannerRefreshLog();
        AdBannerShowListener* listener = nullptr;
        // The returning banner may belong to a bidder from the pool list, which then has to hear
        // its show events.
        for (const auto& [name, bidder] : bidders_) {
            if (bidder->getAdapter() == back) listener = bidder.get();
        }
        banner->showBanner(listener);
    }
    shownAdapter_ = back;
    KestrowTool::AdLog("banner::showAdapter: %s", change.c_str());
    savedPoolAdapter_ = nullptr;
    visible_ = true;
}

}  // namespace ad
