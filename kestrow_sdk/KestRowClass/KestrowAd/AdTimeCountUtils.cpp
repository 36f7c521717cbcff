/*
 * Counts foreground seconds as a stored total plus the running span since spanStart_, and measures
 * banner time against that sum so that paused seconds drop out after a resume.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"

#include <new>

#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"

namespace ad {

AdTimeCountUtils* AdTimeCountUtils::getInstance() {
    static AdTimeCountUtils* instance = new (std::nothrow) AdTimeCountUtils();
    return instance;
}

void AdTimeCountUtils::setInGameTimeStart() { spanStart_ = engine::Clock::wallSeconds(); }

void AdTimeCountUtils::onAppPause() {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const int64_t now = engine::Clock::wallSeconds();
    // With 100 stored and a span begun at second 50, a pause at second 80 stores 130. Moving
    // spanStart_ to now keeps those 30 seconds from being counted again.
    store.setIntegerForKey(kTotalKey, store.getIntegerForKey(kTotalKey, 0) + static_cast<int32_t>(now - spanStart_));
    spanStart_ = now;
    paused_ = true;
}

void AdTimeCountUtils::onAppResume() {
    // Without this check a resume that follows no pause would discard the running span.
    if (!paused_) return;
    spanStart_ = engine::Clock::wallSeconds();
    paused_ = false;
}

int32_t AdTimeCountUtils::getInGameTimeTotalNow() const {
    return engine::UserDefault::getInstance().getIntegerForKey(kTotalKey, 0) +
           static_cast<int32_t>(engine::Clock::wallSeconds() - spanStart_);
}

void AdTimeCountUtils::setFacebookShowTime(bool shown) {
    if (shown) bannerShowTime_ = getInGameTimeTotalNow();
    bannerShown_ = shown;
}

int32_t AdTimeCountUtils::getFacebookShowTime() const {
    return bannerShown_ ? getInGameTimeTotalNow() - bannerShowTime_ : kNoShow;
}

}  // namespace ad
