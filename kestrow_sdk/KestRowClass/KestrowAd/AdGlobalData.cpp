/*
 * Holds the process-wide ad times in one object, built at the first getInstance() and freed by
 * destroyInstance().
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdGlobalData.h"

#include <memory>

#include "engine/base/Clock.h"

namespace ad {

namespace {
std::unique_ptr<AdGlobalData>& instance() {
    static std::unique_ptr<AdGlobalData> data;
    return data;
}
}  // namespace

AdGlobalData* AdGlobalData::getInstance() {
    if (!instance()) instance().reset(new AdGlobalData());
    return instance().get();
}

void AdGlobalData::destroyInstance() { instance().reset(); }

// Has to use the same clock as AdInterstitialShowGapChecker, which subtracts this value from a
// later reading.
void AdGlobalData::updateLastInstersitialAdShowTime() { lastInterstitialCloseMs_ = engine::Clock::millisecondsSinceEpoch(); }

void AdGlobalData::recordLaunchTime() { launchSeconds_ = engine::Clock::wallSeconds(); }

}  // namespace ad
