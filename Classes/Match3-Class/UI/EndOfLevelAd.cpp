/*
 * Both entry points choose the page from the same process-wide counter, so what preloadNext loads
 * before a level is what show asks for at its end, as long as the counter has not moved in
 * between.
 */
#include "Match3-Class/UI/EndOfLevelAd.h"

#include <string>

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace {
constexpr int32_t kFirstAdLevel = 6;
constexpr int32_t kBeforePages = 3;
// Must stay equal to IG_BoostGiftEgg::kAdPage, the page the egg shows.
constexpr const char* kGiftEggPage = "LuckOut";
}  // namespace

bool EndOfLevelAd::playerSeesAds() { return PlayerData::getInstance()->getMaxLevel() >= kFirstAdLevel; }

const char* EndOfLevelAd::currentPage() { return M3GVar::_gameOverCount < kBeforePages ? "Before" : "After"; }

void EndOfLevelAd::show() {
    ad::AdUtilsInterstitial* interstitial = ad::AdUtils::shared()->interstitial;
    if (playerSeesAds()) {
        // Fixed before the counter moves: at count 2 a ready "Before" raises it to 3, yet "Before"
        // is still shown and preloaded again on close, while preloadNext already picks "After".
        const std::string page = currentPage();
        if (page == "Before" && interstitial->isReady(page)) ++M3GVar::_gameOverCount;
        building::CtlSdkEvent::getInstance()->lyGameFinishAdTimeSt();
        interstitial->show(page, [page] {
            ad::AdUtils::shared()->interstitial->preload(page);
            building::CtlSdkEvent::getInstance()->lyGameFinishAdTimeEt();
        });
    }
    interstitial->preload(kGiftEggPage);
}

void EndOfLevelAd::preloadNext() {
    if (playerSeesAds()) ad::AdUtils::shared()->interstitial->preload(currentPage());
}
