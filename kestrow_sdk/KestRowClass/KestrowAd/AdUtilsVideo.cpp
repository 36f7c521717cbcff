/*
 * Runs rewarded videos for the game on top of the pages built from the configuration. showVideo
 * stores both callbacks, raises the flags here and in AdUtils, and passes this object to the page
 * as its listener. The page's reports then come back through the listener methods, which lower the
 * flags and run the stored callbacks. awaitingClose_ decides whether an ending report still
 * belongs to a show, while showing_ refuses an overlapping one.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsVideo.h"

#include <new>
#include <utility>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdConditionGameResume.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdFullScreenReports.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdSectionReader.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowAdStatistics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {

// Runs a copy because the callback may start another show, which replaces the stored member that
// this reference points at while the function is still executing.
void call(const std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> copy = callback;  // stays stored after the call
    copy();
}

}  // namespace

AdUtilsVideo* AdUtilsVideo::create() {
    auto* manager = new (std::nothrow) AdUtilsVideo();
    if (manager) manager->autorelease();
    return manager;
}

void AdUtilsVideo::init(const json11::Json& section) {
    AdSectionReader reader;
    init(section, reader);
}

void AdUtilsVideo::init(const json11::Json& section, AdSectionReader& reader) {
    // Drops the pages of an earlier init first, so a repeated init leaves just those of the new
    // section.
    pages_.clear();
    const AdSection read = reader.read(section, AdShowType_Video);
    allItems_ = read.allItems;
    sortedItems_ = read.sortedItems;
    pages_ = reader.readAdPages(section, read, AdShowType_Video);
}

AdPage* AdUtilsVideo::getPage(const std::string& page) const {
    // The returned pointer is borrowed from pages_, so it lasts until the next init unless the
    // caller takes its own reference.
    auto found = pages_.find(page);
    return found == pages_.end() ? nullptr : found->second.get();
}

void AdUtilsVideo::preload(const std::string& page, Callback callback) {
    if (AdPage* found = getPage(page)) found->preload(std::move(callback));
}

void AdUtilsVideo::preloadAllPages() {
    // Collects the names first, so the map is not being walked while a preload runs other code.
    std::vector<std::string> names;
    for (const auto& [name, page] : pages_) names.push_back(name);
    for (const auto& name : names) preload(name, nullptr);
}

bool AdUtilsVideo::hasVideo(const std::string& page) {
    AdPage* found = getPage(page);
    return found != nullptr && found->isReady();
}

void AdUtilsVideo::showVideo(const std::string& page, Callback rewardCallback, Callback closeCallback) {
    KestrowTool::AdLog("AdUtilsVideo::展示奖励视频");
    // Checked before anything is stored, so a refused call leaves the running show's callbacks and
    // page name intact.
    if (showing_) {
        KestrowTool::AdLog("AdUtilsVideo::目前游戏已经有插屏广告在展示");
        return;
    }
    // A callback may release the last outside reference; this one keeps the object alive until the
    // method returns.
    engine::RefPtr<AdUtilsVideo> keep(this);
    rewardCallback_ = std::move(rewardCallback);
    closeCallback_ = std::move(closeCallback);
    currentPageName_ = page;
    AdPage* found = getPage(page);
    currentPage_ = found;
    if (found) {
        // Both flags are raised before the page is asked, since a page that reports back during
        // the call would otherwise have its report ignored.
        showing_ = true;
        awaitingClose_ = true;
        AdUtils::shared()->setAdShowingVideo(true);
        found->showVideo(this);
        return;
    }
    // A page the configuration does not define (or none read): the video ends at once.
    KestrowTool::AdLog("AdUtilsVideo::page %s is not configured", page.c_str());
    call(closeCallback_);
}

std::string AdUtilsVideo::getCurrentShowingPageName() const {
    return currentPageName_.empty() ? "Unknown" : currentPageName_;
}

void AdUtilsVideo::endShow() {
    showing_ = false;
    AdUtils::shared()->setAdShowingVideo(false);
}

void AdUtilsVideo::onVideoAdShown(AdAdapter* adapter) {
    KestrowTool::AdLog("AdUtilsVideo::ad shown: %s", adapter ? adapter->getAdKey().c_str() : "");
    AdFullScreenReports::shown(getCurrentShowingPageName(), adapter);
}

void AdUtilsVideo::onVideoAdRewardGot(AdAdapter*) {
    if (!awaitingClose_) return;
    engine::RefPtr<AdUtilsVideo> keep(this);
    endShow();
    call(rewardCallback_);
}

void AdUtilsVideo::onVideoAdRewardCanceled(AdAdapter*) {
    if (!awaitingClose_) return;
    // Cleared before the callback runs, so a repeated report stops at the check above and a show
    // started by the callback keeps its own flag.
    awaitingClose_ = false;
    engine::RefPtr<AdUtilsVideo> keep(this);
    endShow();
    call(closeCallback_);
}

void AdUtilsVideo::onVideoAdClosed(AdAdapter*) {
    if (!awaitingClose_) return;
    awaitingClose_ = false;
    engine::RefPtr<AdUtilsVideo> keep(this);
    // The show ends before the callback, which can therefore start the next video at once.
    endShow();
    call(closeCallback_);
    if (AdConditionGameResume* condition = AdConditionGameResume::shared()) condition->inHouseAdShowing = false;
    if (AdFullScreenReports::wasClickValid()) KestrowFile::getInstance()->addTotalInterstitialAdValidClickNum();
    AdFullScreenReports::closed();
}

void AdUtilsVideo::onVideoAdClicked(AdAdapter*) {
    KestrowAdStatistics::getInstance()->sendAdVipUser();
    AdFullScreenReports::clicked(getCurrentShowingPageName());
}

}  // namespace ad
