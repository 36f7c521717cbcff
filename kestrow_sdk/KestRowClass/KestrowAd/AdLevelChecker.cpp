/*
 * Tests the stored highest level, not the current one: with a minimum of 10, a player who reached
 * 12 passes even while replaying level 3.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdLevelChecker.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

namespace ad {

AdLevelChecker* AdLevelChecker::create(int32_t level) {
    auto* checker = new (std::nothrow) AdLevelChecker();
    if (!checker) return nullptr;
    checker->init(level);
    checker->autorelease();
    return checker;
}

bool AdLevelChecker::check() { return KestrowFile::getInstance()->getMaxLevel() >= level_; }

}  // namespace ad
