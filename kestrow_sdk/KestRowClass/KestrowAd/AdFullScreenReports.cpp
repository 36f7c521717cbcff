/*
 * Sends the reports of a full-screen ad to the statistics, the stored counters and the app
 * delegate. The calls share one named timer, so they belong in the order shown, clicked,
 * wasClickValid, closed.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdFullScreenReports.h"

#include "kestrow_sdk/KestRowClass/Config/KestrowUserData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapter.h"
#include "kestrow_sdk/KestRowClass/KestrowDelegate.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowAdStatistics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {
KestrowDelegate* delegate() { return KestrowSdk::getInstance()->getKestrowDelegate(); }
}  // namespace

void AdFullScreenReports::shown(const std::string& page, AdAdapter* adapter) {
    KestrowAdStatistics::getInstance()->sendAdPositionShow(page);
    // Clears the time of an earlier ad's click, which would otherwise make this ad look validly
    // clicked.
    KestrowTool::getInstance()->resetStartTime(kClickTimer);
    KestrowFile::getInstance()->addTotalAdShowNum();
    const bool inHouse = adapter && adapter->getAdType() == AdType_Native_Kestrow;
    // A null adapter is reported as not in-house and with an empty ad key.
    gtuser2::GTUser::getInstance()->hasDisplayPlacement(page, inHouse, adapter ? adapter->getAdKey() : "");
    if (KestrowDelegate* app = delegate()) app->kestrowInterstitialAdOpen();
}

void AdFullScreenReports::clicked(const std::string& page) {
    KestrowFile* file = KestrowFile::getInstance();
    const int level = KestrowUserData::getInstance()->getCurLevel();
    // The stored value is a running total per level, so it is read and written back one higher.
    file->setLevelAdClick(level, file->getLevelAdClick(level) + 1);
    KestrowTool::getInstance()->setStartTime(kClickTimer);
    gtuser2::GTUser::getInstance()->clickPlacement(page);
}

bool AdFullScreenReports::wasClickValid() {
    // Strictly greater: a reading of 4 is not valid, 5 is.
    return KestrowTool::getInstance()->getIntervalTimeForStart(kClickTimer) > kValidClickSeconds;
}

void AdFullScreenReports::closed() {
    if (KestrowDelegate* app = delegate()) app->kestrowInterstitialAdClose();
}

}  // namespace ad
