/*
 * Compares the install day counted by KestrowTool with the minimum: for a minimum of 3, days 1 and
 * 2 fail and day 3 passes.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdLaunchDayChecker.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

AdLaunchDayChecker* AdLaunchDayChecker::create(int32_t day) {
    auto* checker = new (std::nothrow) AdLaunchDayChecker();
    if (!checker) return nullptr;
    checker->init(day);
    checker->autorelease();
    return checker;
}

bool AdLaunchDayChecker::check() { return KestrowTool::getInstance()->getIntervalDayForFirstLaunch() >= day_; }

}  // namespace ad
