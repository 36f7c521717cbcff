/*
 * Drives a single banner page, with a repeating timer that reloads it and a bidding banner that
 * can take its place. init() reads the section, keeps the page named "banner", then preloads and
 * asks for bids. At level start onLevelStartDoFacebookBanner() either shows a ready winning bid or
 * goes through the close path. The refresh timer is registered with this object as its target, and
 * the target's paused state doubles as the record that a bidding banner stopped the refresh.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsBanner.h"

#include <cmath>
#include <new>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdSectionReader.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {
constexpr const char* kBannerPage = "banner";

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

AdUtilsBanner* AdUtilsBanner::create() {
    auto* manager = new (std::nothrow) AdUtilsBanner();
    if (manager) manager->autorelease();
    return manager;
}

// The refresh timer's lambda captures this, so it has to be removed before the object goes.
AdUtilsBanner::~AdUtilsBanner() { scheduler()->unscheduleAllForTarget(this); }

void AdUtilsBanner::init(const json11::Json& section, int refreshSeconds) {
    AdSectionReader reader;
    init(section, refreshSeconds, reader);
}

void AdUtilsBanner::init(const json11::Json& section, int refreshSeconds, AdSectionReader& reader) {
    refreshSeconds_ = refreshSeconds;
    // Cleared first, so that a new configuration without a "banner" page leaves no page instead of
    // the previous one.
    currentPage_ = nullptr;
    const AdSection read = reader.read(section, AdShowType_Banner);
    allItems_ = read.allItems;
    sortedItems_ = read.sortedItems;
    for (const AdPageEntry& entry : reader.readPages(section, read, AdShowType_Banner)) {
        chain_ = entry.chain;
        if (entry.name != kBannerPage) continue;
        AdBannerPage* page = AdBannerPage::create();
        if (!page) continue;
        page->init(entry.name, entry.chain.get(), entry.pools, entry.bidders);
        currentPage_ = page;
    }
    preload();
    startGetBiddingPrice(0);
}

void AdUtilsBanner::preload() {
    if (currentPage_) currentPage_->preload();
    // Each call starts a full interval again, so a preload 40 seconds into a 50-second interval
    // moves the next refresh to 50 seconds from now.
    resetScheduleAutoRefresh(static_cast<float>(refreshSeconds_));
}

void AdUtilsBanner::resetScheduleAutoRefresh(float seconds) {
    KestrowTool::AdLog("banner::更换完成重置刷新时间==: %0.2f", seconds);
    scheduler()->unschedule(kRefreshTimerKey, this);
    // The old timer is already gone at this point, so a bad interval stops the refresh instead of
    // leaving the earlier one running.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        KestrowTool::AdLog("banner::refresh time %0.2f is no interval; automatic refresh is off", seconds);
        return;
    }
    scheduler()->schedule(
        [this, seconds](float) {
            // The page is looked up at each tick, so the timer follows a page replaced by a later
            // init() and idles while there is none.
            if (!currentPage_) return;
            KestrowTool::AdLog("banner::定时器被触发: %0.2f", seconds);
            // Holds the page for the whole call, in case something it triggers replaces
            // currentPage_. The page is preloaded directly, because the manager's preload() would
            // reschedule this timer from inside its own callback.
            engine::RefPtr<AdBannerPage> page = currentPage_;
            page->preload();
        },
        this, seconds, false, kRefreshTimerKey);
}

void AdUtilsBanner::visibleShow() {
    if (currentPage_) {
        KestrowTool::AdLog("banner::set banner visible show");
        currentPage_->visibleShow();
    }
    visible = true;
}

void AdUtilsBanner::visibleHide() {
    if (currentPage_) {
        KestrowTool::AdLog("banner::set banner visible hide");
        currentPage_->visibleHide();
    }
    visible = false;
}

void AdUtilsBanner::startGetBiddingPrice(int seconds) {
    if (!currentPage_) return;
    KestrowTool::AdLog("banner::start get bidding price");
    currentPage_->startGetBiddingPrice(seconds);
}

bool AdUtilsBanner::getBiddingIsReady() const { return currentPage_ && currentPage_->getHaveWinningBidder(); }

bool AdUtilsBanner::biddingBannerMayChange() const {
    // The time must be strictly above the limit: 30 fails and 31 passes. A missing chain counts as
    // passed. A true result also guarantees that currentPage_ is set, which both callers rely on
    // when they use the page unchecked.
    return AdTimeCountUtils::getInstance()->getFacebookShowTime() > kBiddingBannerMinSeconds && currentPage_ &&
           currentPage_->getisBannerVisible() && (!chain_ || chain_->check());
}

void AdUtilsBanner::showBiddingBanner() {
    if (!biddingBannerMayChange()) return;
    KestrowTool::AdLog("banner::pause refresh banner");
    // Pausing keeps the timer registered, so onCloseBiddingBanner() can resume it without knowing
    // the interval.
    if (scheduler()->isScheduled(kRefreshTimerKey, this)) scheduler()->pauseTarget(this);
    KestrowTool::AdLog("banner::show Bidding Banner");
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onAdShouldShow(zelAnalytics::ZelGoogleAnalytics::ANA_AD_BANNER,
                                                                    kBannerPage, 0);
    engine::RefPtr<AdBannerPage> page = currentPage_;
    page->showBiddingBanner();
    page->preloadOnly();
}

void AdUtilsBanner::onCloseBiddingBanner() {
    KestrowTool::AdLog("banner::start get bidding price -close bidding");
    // New bids are requested on each call, before the checks below, even if no bidding banner is
    // up. The cast drops the fraction, so 42.9 becomes 42.
    startGetBiddingPrice(static_cast<int>(LevelActionStatistics::getInstance()->getLastLevelAverageTime(5)));
    // While the rule forbids a change the refresh stays paused, and a later call tries again.
    if (!scheduler()->isTargetPaused(this) || !biddingBannerMayChange()) return;
    KestrowTool::AdLog("banner::resume refresh banner");
    scheduler()->resumeTarget(this);
    KestrowTool::AdLog("banner::onClose Bidding Banner");
    engine::RefPtr<AdBannerPage> page = currentPage_;
    page->onCloseBiddingBanner();
}

void AdUtilsBanner::onLevelStartDoFacebookBanner() {
    if (getBiddingIsReady()) {
        showBiddingBanner();
    } else {
        onCloseBiddingBanner();
    }
}

void AdUtilsBanner::showBanner() {
    // Unlike visibleShow(), this leaves visible untouched when there is no page.
    if (!currentPage_) return;
    visible = true;
    engine::RefPtr<AdBannerPage> page = currentPage_;
    shownAdapter_ = page->showBanner();
}

void AdUtilsBanner::updateAutoRefresh() {
    KestrowTool::AdLog("banner::Banner Utils auto refresh!");
    showBanner();
}

bool AdUtilsBanner::getIsBannerVisible() const { return currentPage_ && currentPage_->getisBannerVisible(); }

}  // namespace ad
