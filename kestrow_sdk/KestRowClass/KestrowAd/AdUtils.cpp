/*
 * Builds the three format managers, feeds them from the "ad" configuration object, and drives an
 * interstitial from the app's pause and resume calls. Platforms, global settings and then the
 * sections are read in that order. On pause the resume page is preloaded; on resume the on-screen
 * flags are cleared and, if the resume condition agrees, a one-shot timer leads to
 * showResumePage(). The pause state lives in AdConditionGameResume, whose shared() may give null,
 * so it is checked at each use.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowAppConfig.h"
#include "kestrow_sdk/KestRowClass/Config/KestrowServerConfig.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdConditionGameResume.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdGlobalData.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPlatformUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdSectionReader.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdWorthStatistic.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

namespace {
constexpr int kMinimumBannerRefreshSeconds = 30;

engine::RefPtr<AdUtils>& instance() {
    static engine::RefPtr<AdUtils> facade;
    return facade;
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

AdUtils::AdUtils()
    : videoHeld_(AdUtilsVideo::create()),
      interstitialHeld_(AdUtilsInterstitial::create()),
      bannerHeld_(AdUtilsBanner::create()) {
    video = videoHeld_.get();
    interstitial = interstitialHeld_.get();
    banner = bannerHeld_.get();
}

// The resume timer's lambda captures this, so it must not outlive the object.
AdUtils::~AdUtils() { scheduler()->unscheduleAllForTarget(this); }

AdUtils* AdUtils::shared() {
    engine::RefPtr<AdUtils>& facade = instance();
    if (!facade) {
        auto* created = new AdUtils();
        facade = created;
        created->release();  // the holder keeps the only reference
    }
    return facade.get();
}

void AdUtils::destroyInstance() { instance() = nullptr; }

void AdUtils::init() {
    initialised_ = true;
    if (!KestrowAppConfig::getInstance()->isUseAdSdk()) return;
    AdGlobalData::getInstance()->recordLaunchTime();
    initAdUitls();
}

void AdUtils::initAdUitls() { initAdUitls(KestrowServerConfig::getInstance()->getJsonServerConfig()["ad"]); }

void AdUtils::initAdUitls(const json11::Json& adJson) {
    if (!adJson.is_object()) {
        // No configuration yet (nor a shipped one): the managers stay empty.
        KestrowTool::AdLog("AdUtils: the configuration has no \"ad\" object");
        return;
    }
    // Platforms are set up first, because the banner and interstitial managers start preloading
    // inside their init() below.
    for (const auto& platform : adJson["platform_ids"].array_items()) {
        const int number = platform["p"].int_value();
        const std::string& appId = platform["aid"].string_value();
        // The key's presence picks the overload, not its value: an "extra" that is not a string is
        // passed on as "".
        if (platform.object_items().count("extra")) {
            AdPlatformUtils::initPlatformAdpters(number, appId, platform["extra"].string_value());
        } else {
            AdPlatformUtils::initPlatformAdpters(number, appId);
        }
    }
    // Must precede banner->init(), which is handed bannerRefreshInterval_.
    readGlobal(adJson["global"]);
    AdSectionReader reader;
    banner->init(adJson["banners"], bannerRefreshInterval_, reader);
    interstitial->init(adJson["interstitials"], reader);
    video->init(adJson["videos"], reader);
    AdWorthStatistic::getInstance()->initWithAdJson(adJson);
}

void AdUtils::readGlobal(const json11::Json& global) {
    if (!global.is_object()) KestrowTool::AdLog("AdUtils: \"global\" is not an object");
    showGap_ = global["showGap"].int_value();
    // A "bci" of 20 or a missing one (read as 0) gives 30, while 45 stays 45.
    bannerRefreshInterval_ = std::max(global["bci"].int_value(), kMinimumBannerRefreshSeconds);
    if (global.object_items().count("request_time_out")) requestTimeout_ = global["request_time_out"].int_value();
}

void AdUtils::onPause() { onEnterBackground(); }

void AdUtils::onResume() {
    onEnterForeground();
    if (AdConditionGameResume* condition = AdConditionGameResume::shared()) condition->onResume();
}

void AdUtils::onEnterBackground() {
    KestrowTool::AdLog("onPause,进入后台");
    // Recorded before the adShowing_ check, so a trip made while an ad is up still counts as a
    // pause on return.
    if (AdConditionGameResume* condition = AdConditionGameResume::shared()) condition->setOnPauseState(true);
    if (adShowing_) {
        KestrowTool::AdLog("正在展示广告 不请求广告");
        return;
    }
    interstitial->preload(resumePage_);
}

void AdUtils::onEnterForeground() {
    KestrowTool::AdLog("onResume,进入前台");
    adShowing_ = false;
    videoShowing_ = false;
    AdConditionGameResume* condition = AdConditionGameResume::shared();
    if (!condition) return;
    if (!condition->getOnPauseState()) {
        KestrowTool::AdLog("后台返回不生效，没有onPause");
        return;
    }
    // Uses the pause up even if the condition then refuses, so a second resume without a new pause
    // shows nothing.
    condition->setOnPauseState(false);
    if (!condition->isResumeCanShow()) return;
    scheduler()->scheduleOnce([this](float) { showResumePage(); }, this, kResumeDelaySeconds, false, kResumeTimerKey);
}

void AdUtils::showResumePage() {
    KestrowTool::AdLog("AdUtils_onResume_show");
    if (customOnResume_) {
        // Runs a copy, so the handler may call setCustomOnResume() without destroying the function
        // being executed.
        ResumeHandler handler = customOnResume_;
        handler(resumePage_);
        return;
    }
    // The copy keeps the callback on the page that was shown, even if setOnResumePage() changes
    // the name meanwhile.
    const std::string page = resumePage_;
    interstitial->show(page, [page] { AdUtils::shared()->interstitial->preload(page); });
}

}  // namespace ad
