#include "kestrow_sdk/KestRowClass/KestrowAd/AdTimeCountUtils.h"

#include <new>

#include "engine/assets/UserDefault.h"
#include "engine/base/Clock.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"

namespace ad {

AdTimeCountUtils* AdTimeCountUtils::instance_ = nullptr;

AdTimeCountUtils* AdTimeCountUtils::getInstance() {
    if (!instance_) instance_ = new (std::nothrow) AdTimeCountUtils();
    return instance_;
}

void AdTimeCountUtils::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

void AdTimeCountUtils::setInGameTimeStart() { stretchStart_ = engine::Clock::wallSeconds(); }

void AdTimeCountUtils::onAppPause() {
    const int64_t now = engine::Clock::wallSeconds();
    const int64_t stretch = now - stretchStart_;
    stretchStart_ = now;
    paused_ = true;
    addInGameTimeTotal(stretch);
}

void AdTimeCountUtils::onAppResume() {
    if (!paused_) return;
    stretchStart_ = engine::Clock::wallSeconds();
    paused_ = false;
}

int64_t AdTimeCountUtils::getInGameTimeTotal() {
    if (storedTotal_ >= 0) return storedTotal_;
    // A missing value stays -1 in the cache, so the store is asked again next time.
    storedTotal_ = engine::UserDefault::getInstance().getIntegerForKey(kTotalKey, -1);
    return storedTotal_ < 0 ? 0 : storedTotal_;
}

int64_t AdTimeCountUtils::getInGameTimeTotalNow() {
    return getInGameTimeTotal() + (engine::Clock::wallSeconds() - stretchStart_);
}

void AdTimeCountUtils::addInGameTimeTotal(int64_t seconds) {
    storedTotal_ = getInGameTimeTotal() + seconds;
    engine::UserDefault::getInstance().setIntegerForKey(kTotalKey, static_cast<int32_t>(storedTotal_));
}

void AdTimeCountUtils::setLevelStartTime() { levelStart_ = static_cast<int32_t>(getInGameTimeTotalNow()); }

void AdTimeCountUtils::countLevelStartTime() {
    const int32_t diff = static_cast<int32_t>(static_cast<uint32_t>(getInGameTimeTotalNow()) -
                                              static_cast<uint32_t>(levelStart_));
    if (diff > kShortestLevel) {
        lastLevelTime_ = diff;
    } else if (diff < 0) {
        zelAnalytics::ZelGoogleAnalytics::getInstance()->onFacebookBannerBid(levelStart_, diff);
    }
}

int32_t AdTimeCountUtils::getLastLevelTime() const {
    return lastLevelTime_ > 0 ? lastLevelTime_ : kDefaultLevelTime;
}

void AdTimeCountUtils::setFacebookShowTime(bool shown) {
    bannerShowTime_ = shown ? static_cast<int32_t>(getInGameTimeTotalNow()) : 0;
    bannerShown_ = shown;
}

int32_t AdTimeCountUtils::getFacebookShowTime() {
    if (!bannerShown_) return kNoShow;
    return static_cast<int32_t>(getInGameTimeTotalNow()) - bannerShowTime_;
}

}  // namespace ad
