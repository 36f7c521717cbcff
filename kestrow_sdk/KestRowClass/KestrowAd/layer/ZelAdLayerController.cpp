#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelAdLayerController.h"

#include <new>
#include <vector>

#include "engine/assets/AudioEngine.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterKestrow.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdConditionGameResume.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAd.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowIconAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowTableViewAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/layer/ZelInterstitialAdLayer.h"
#include "kestrow_sdk/KestRowClass/KestrowDelegate.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Statistics/ZelGoogleAnalytics.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {

// The names of one element of the resource record (an array of strings), else none.
std::vector<std::string> namesAt(const json11::Json& record, size_t element) {
    std::vector<std::string> names;
    for (const json11::Json& name : record[element].array_items()) {
        if (name.is_string()) names.push_back(name.string_value());
    }
    return names;
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

KestrowDelegate* serviceDelegate() { return KestrowSdk::getInstance()->getKestrowDelegate(); }

}  // namespace

ZelAdLayerController* ZelAdLayerController::getInstance() {
    static ZelAdLayerController* instance = new (std::nothrow) ZelAdLayerController();
    return instance;
}

void ZelAdLayerController::openInterstitialAdLayer(KestrowAdType kind, KestrowAd* placement, int index,
                                                   ad::AdAdapterKestrow* adapter) {
    mAdType = kind;
    mKestrowAd = placement;
    mAdapter = adapter;
    changeInterstitialAdIndexLayer(index);
}

void ZelAdLayerController::openIconAdLayer() {
    mOpenSource = "mapIcon";
    KestrowIconAdController* icons = KestrowIconAdController::getInstance();
    openInterstitialAdLayer(KestrowAdType_MapIcon, icons->getKestrowAd(), icons->getCurShowAdIndex(), nullptr);
}

void ZelAdLayerController::openTableViewAdLayer(int cellIndex) {
    mOpenSource = "gameOverTableView";
    KestrowAd* placement = KestrowTableViewAdController::getInstance()->getKestrow();
    if (!placement) return;
    const std::vector<IconLayoutPathData> icons = placement->getIconLayoutPathArray();
    if (cellIndex < 0 || static_cast<size_t>(cellIndex) >= icons.size()) return;
    openInterstitialAdLayer(KestrowAdType_GameOverTable, placement, icons[cellIndex].adIndex, nullptr);
}

void ZelAdLayerController::openCallbackAdLayer(const std::string& position) {
    mOpenSource = position;
    KestrowInterstitialAd* placement = KestrowAdController::getInstance()->getKestrowInterstitialAd(position);
    if (!placement || placement->getValidAdResData().is_null()) return;
    openInterstitialAdLayer(KestrowAdType_Interstitial, placement, placement->getCurShowAdIndex(), nullptr);
}

void ZelAdLayerController::changeInterstitialAdIndexLayer(int index) {
    mCurAdIndex = index;
    if (!mAdResData.is_null()) removeAdRes();
    mAdResData = mKestrowAd ? mKestrowAd->getAdResData(index) : json11::Json();
    if (mAdResData.is_null()) {
        failAdapterShow("Kestrow creative missing");
        return;
    }
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->schedule(
        [this](float) {
            engine::Director::getInstance()->getScheduler()->unschedule(kOpenTimerKey, this);
            open();
        },
        this, 0, 0, kOpenDelay, false, kOpenTimerKey);
}

void ZelAdLayerController::open() {
    if (!mKestrowAd) return;
    cacheAdRes();
    if (!ZelInterstitialAdLayer::Show()) {
        failAdapterShow("Kestrow layer not shown");
        return;
    }
    zelAnalytics::ZelGoogleAnalytics::getInstance()->onInternalAdInterstitialShow(
        mKestrowAd->getAdPlacementId(), mKestrowAd->getAdPlacementIdByMapIndex(mCurAdIndex), mCurAdIndex);
}

void ZelAdLayerController::failAdapterShow(const char* reason) {
    KestrowTool::AdLog("ZelAdLayerController: %s (index %d)", reason, mCurAdIndex);
    if (mAdType != KestrowAdType_Interstitial || !mAdapter) return;
    ad::AdAdapterKestrow* adapter = mAdapter;
    mAdapter = nullptr;
    adapter->onInHouseShowFailed(reason);
}

void ZelAdLayerController::cacheAdRes() {
    const json11::Json& record = mAdResData;
    if (record[0].is_string()) {
        const std::string& dir = record[0].string_value();
        KestrowTool::AdLog("ZelAdLayerController_addSearchPath:%s", dir.c_str());
        engine::FileUtils::getInstance().addSearchPath(dir, true);
    }
    for (const std::string& sheet : namesAt(record, 1)) {
        KestrowTool::AdLog("ZelAdLayerController_addSpriteFramesWithFile:%s", sheet.c_str());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
    for (const std::string& picture : namesAt(record, 2)) {
        KestrowTool::AdLog("ZelAdLayerController_addImage:%s", picture.c_str());
        engine::TextureCache::getInstance()->addImage(picture);
    }
    for (const std::string& sound : namesAt(record, 3)) {
        KestrowTool::AdLog("ZelAdLayerController_preloadEffect:%s", sound.c_str());
        engine::AudioEngine::preload(sound);
    }
    for (const std::string& picture : namesAt(record, 4)) {
        KestrowTool::AdLog("ZelAdLayerController_reloadTexture:%s", picture.c_str());
        engine::TextureCache::getInstance()->reloadTexture(picture);
    }
}

void ZelAdLayerController::removeAdRes() {
    const json11::Json& record = mAdResData;
    for (const std::string& sheet : namesAt(record, 1)) {
        KestrowTool::AdLog("ZelAdLayerController_removeSpriteFramesFromFile:%s", sheet.c_str());
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    }
    for (const std::string& picture : namesAt(record, 2)) engine::TextureCache::getInstance()->removeTextureForKey(picture);
    for (const std::string& sound : namesAt(record, 3)) {
        KestrowTool::AdLog("ZelAdLayerController_unloadEffect:%s", sound.c_str());
        engine::AudioEngine::uncache(sound);
    }
    for (const std::string& picture : namesAt(record, 4)) {
        KestrowTool::AdLog("ZelAdLayerController_removeTextureForKey:%s", picture.c_str());
        engine::TextureCache::getInstance()->removeTextureForKey(picture);
    }
    if (!record[0].is_string()) return;
    // Only the creative's own folder leaves the search paths: "ad1" must not take "ad10" along.
    const std::string dir = withoutTrailingSlashes(record[0].string_value());
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::string> kept;
    for (const std::string& path : files.getSearchPaths()) {
        if (withoutTrailingSlashes(path) != dir) kept.push_back(path);
    }
    KestrowTool::AdLog("ZelAdLayerController_removeSearchPaths:%s", dir.c_str());
    files.setSearchPaths(kept);
}

void ZelAdLayerController::showInterstitial() {
    if (mKestrowAd) mKestrowAd->showAd(mCurAdIndex);
    if (mAdapter) {
        mAdapter->sdkCallbackOnAdShow();
    } else {
        ad::AdConditionGameResume::shared()->inHouseAdShowing = true;
        if (KestrowDelegate* delegate = serviceDelegate()) delegate->kestrowInterstitialAdOpen();
    }
    ad::AdUtils::shared()->banner->visibleHide();
}

void ZelAdLayerController::clickInterstitial() {
    if (mKestrowAd) mKestrowAd->clickAd(mCurAdIndex);
    if (mAdapter) mAdapter->sdkCallbackOnAdClicked();
}

void ZelAdLayerController::closeInterstitial() {
    if (mKestrowAd) mKestrowAd->closeAd();
    if (mAdapter) {
        mAdapter->sdkCallbackOnAdClosed();
    } else {
        ad::AdConditionGameResume::shared()->inHouseAdShowing = false;
        if (KestrowDelegate* delegate = serviceDelegate()) delegate->kestrowInterstitialAdClose();
    }
    removeAdRes();
    ad::AdUtils::shared()->banner->visibleShow();
}

void ZelAdLayerController::reset() {
    engine::Director::getInstance()->getScheduler()->unschedule(kOpenTimerKey, this);
    mAdResData = json11::Json();
    mOpenSource.clear();
    mIsWaitShow = false;
    mAdType = KestrowAdType_Interstitial;
    mKestrowAd = nullptr;
    mAdapter = nullptr;
    mCurAdIndex = 0;
}
