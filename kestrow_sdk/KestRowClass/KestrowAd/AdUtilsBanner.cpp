#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsBanner.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Statistics/LevelActionStatistics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

AdUtilsBanner* AdUtilsBanner::create() {
    auto* manager = new (std::nothrow) AdUtilsBanner();
    if (manager) manager->autorelease();
    return manager;
}

void AdUtilsBanner::visibleShow() { visible = true; }

void AdUtilsBanner::visibleHide() { visible = false; }

void AdUtilsBanner::startGetBiddingPrice(int seconds) { (void)seconds; }

void AdUtilsBanner::onCloseBiddingBanner() {
    KestrowTool::AdLog("banner::start get bidding price -close bidding");
    startGetBiddingPrice(static_cast<int>(LevelActionStatistics::getInstance()->getLastLevelAverageTime(5)));
}

}  // namespace ad
