/*
 * Runs interstitial attempts one at a time and turns the reports of the shown ad into counters and
 * statistics. show() records the page and callback, raises both showing flags and hands itself to
 * the page as listener. A failure or close report then leads to endAttempt(), which clears the
 * flags, runs the callback and preloads the page again. The showing_ flag belongs to this manager,
 * while the one in AdUtils is shared with other code. Reports can arrive late, so the failure and
 * close handlers first check that an attempt is still open.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"

#include <new>
#include <utility>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdConditionGameResume.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdFullScreenReports.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdGlobalData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdSectionReader.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowAdStatistics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {

bool isAdmobType(AdType type) { return type == AdType_Interstitial_Admob || type == AdType_Interstitial_Admob_Open; }

}  // namespace

AdUtilsInterstitial* AdUtilsInterstitial::create() {
    auto* manager = new (std::nothrow) AdUtilsInterstitial();
    if (manager) manager->autorelease();
    return manager;
}

void AdUtilsInterstitial::init(const json11::Json& section) {
    AdSectionReader reader;
    init(section, reader);
}

void AdUtilsInterstitial::init(const json11::Json& section, AdSectionReader& reader) {
    // A page being shown survives this, since currentPage_ holds its own reference to it.
    pages_.clear();
    const AdSection read = reader.read(section, AdShowType_Interstitial);
    allItems_ = read.allItems;
    sortedItems_ = read.sortedItems;
    pages_ = reader.readAdPages(section, read, AdShowType_Interstitial);
    preloadAllPages();
}

AdPage* AdUtilsInterstitial::getPage(const std::string& page) const {
    auto found = pages_.find(page);
    return found == pages_.end() ? nullptr : found->second.get();
}

// Disabling is kept by name, apart from pages_, so it outlasts a new init() and may be set before
// the page exists.
bool AdUtilsInterstitial::isDisabled(const std::string& page) const {
    auto found = disabledPages_.find(page);
    if (found == disabledPages_.end() || !found->second) return false;
    KestrowTool::AdLog("AdUtilsInterstitial::AdPage %s is disabled", page.c_str());
    return true;
}

bool AdUtilsInterstitial::isReady(const std::string& page) {
    if (isDisabled(page)) return false;
    AdPage* found = getPage(page);
    return found != nullptr && found->isReady();
}

void AdUtilsInterstitial::preload(const std::string& page) {
    if (isDisabled(page)) return;
    if (showing_) {
        KestrowTool::AdLog("AdUtilsInterstitial::目前游戏已经有插屏广告在展示");
        return;
    }
    if (AdPage* found = getPage(page)) found->preload(nullptr);
}

void AdUtilsInterstitial::preloadAllPages() {
    // The names are copied first, so that a change to pages_ during a preload cannot invalidate
    // the loop.
    std::vector<std::string> names;
    for (const auto& [name, page] : pages_) names.push_back(name);
    for (const auto& name : names) preload(name);
}

void AdUtilsInterstitial::show(const std::string& page, ClosedCallback callback) {
    if (isDisabled(page)) return;
    // showing_ covers this manager's own attempt; the AdUtils flag also covers one raised through
    // setAdShowing() elsewhere.
    if (showing_ || AdUtils::shared()->getAdShowing()) {
        KestrowTool::AdLog("AdUtilsInterstitial::目前游戏已经有插屏广告在展示");
        return;
    }
    KestrowTool::AdLog("AdUtilsInterstitial::show");
    // The callback may drop the last outside reference to this manager, for example through
    // AdUtils::destroyInstance(); the local one keeps it alive until the method returns.
    engine::RefPtr<AdUtilsInterstitial> keep(this);
    closedCallback_ = std::move(callback);
    currentPageName_ = page;
    AdPage* found = getPage(page);
    currentPage_ = found;
    if (found) {
        // Both flags go up before the page is called, because a failure reported from inside
        // showInterstitial() would be ignored while showing_ is false, and the callback would then
        // not run.
        showing_ = true;
        AdUtils::shared()->setAdShowing(true);
        found->showInterstitial(this);
        return;
    }
    // A page the configuration does not define (or none read): the attempt ends at once.
    KestrowTool::AdLog("AdUtilsInterstitial::page %s is not configured", page.c_str());
    endAttempt();
}

// The name is not cleared when an attempt ends, so a click reported afterwards is still put down
// to the last page.
std::string AdUtilsInterstitial::getCurrentShowingPageName() const {
    return currentPageName_.empty() ? "Unknown" : currentPageName_;
}

// The flags are cleared before the callback so that it can itself call show() or preload().
void AdUtilsInterstitial::endAttempt() {
    showing_ = false;
    AdUtils::shared()->setAdShowing(false);
    // Moved to a local first, so a show() made inside the callback can store a new one without
    // destroying the function that is running or having its own cleared.
    ClosedCallback callback = std::move(closedCallback_);
    closedCallback_ = nullptr;
    if (callback) callback();
    // If the callback has started another attempt, showing_ is true again and this preload is
    // turned down.
    if (!currentPageName_.empty()) preload(currentPageName_);
}

void AdUtilsInterstitial::onIntersitialAdShown(AdAdapter* adapter) {
    KestrowTool::AdLog("AdUtilsInterstitial::ad shown: %s", adapter ? adapter->getAdKey().c_str() : "");
    AdFullScreenReports::shown(getCurrentShowingPageName(), adapter);
}

void AdUtilsInterstitial::onIntersitialAdShowFailed(const std::string& message) {
    if (!showing_) return;  // a late report of an attempt that has already ended
    engine::RefPtr<AdUtilsInterstitial> keep(this);
    KestrowTool::AdLog("AdUtilsInterstitial::load error: %s", message.c_str());
    endAttempt();
}

void AdUtilsInterstitial::onIntersitialAdClosed(AdAdapter* adapter) {
    if (!showing_) return;  // a late report of an attempt that has already ended
    engine::RefPtr<AdUtilsInterstitial> keep(this);
    KestrowTool::AdLog("AdUtilsInterstitial::ad closed: %s", adapter ? adapter->getAdKey().c_str() : "");
    endAttempt();
    if (AdConditionGameResume* condition = AdConditionGameResume::shared()) condition->inHouseAdShowing = false;
    if (AdFullScreenReports::wasClickValid()) {
        KestrowFile* file = KestrowFile::getInstance();
        file->addTotalInterstitialAdValidClickNum();
        if (adapter && isAdmobType(adapter->getAdType())) file->addTotalInterstitialAdValidClickNum_admob();
        // The network counters come on top of the total: type 101 raises the total and the
        // Facebook counter, while the bidding type 109 or a null adapter raises the total alone.
        if (adapter && adapter->getAdType() == AdType_Interstitial_Facebook) {
            file->addTotalInterstitialAdValidClickNum_facebook();
        }
    }
    AdFullScreenReports::closed();
    // Reached on a close only; a failed show leaves the last show time as it was.
    AdGlobalData::getInstance()->updateLastInstersitialAdShowTime();
}

void AdUtilsInterstitial::onIntersitialAdClicked(AdAdapter* adapter) {
    KestrowAdStatistics::getInstance()->sendAdVipUser();
    KestrowFile* file = KestrowFile::getInstance();
    file->addTotalInterstitialAdClickNum();
    if (adapter && isAdmobType(adapter->getAdType())) file->addTotalInterstitialAdClickNum_admob();
    if (adapter && adapter->getAdType() == AdType_Interstitial_Facebook) file->addTotalInterstitialAdClickNum_facebook();
    AdFullScreenReports::clicked(getCurrentShowingPageName());
}

}  // namespace ad
