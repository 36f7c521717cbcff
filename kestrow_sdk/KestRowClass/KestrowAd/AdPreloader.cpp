/*
 * Walks a load strategy one ad at a time: _preloadCurrentAd asks the current adapter to load, its
 * answer arrives at a listener method, that method reports to the strategy, and the walk goes on
 * until the strategy stops running. Answers that need no request are delivered by direct call, so
 * a whole run can finish inside start. The finish callback then gets the adapters that loaded, in
 * order of success.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPreloader.h"

#include <new>
#include <utility>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

AdPreloader::AdPreloader(PreloadStrategy* strategy) : strategy_(strategy) {}

AdPreloader* AdPreloader::create(PreloadStrategy* strategy) {
    auto* preloader = new (std::nothrow) AdPreloader(strategy);
    if (preloader) preloader->autorelease();
    return preloader;
}

AdPreloader::~AdPreloader() {
    // The adapters outlive the preloader and keep their listener: detach from every one of ours.
    for (const auto& adapter : loaded_) adapter->forgetListener(static_cast<AdPreloadListener*>(this));
    // The factory may be absent here; then no adapter can be looked up and only those in loaded_
    // have been detached.
    AdAdapterFactory* factory = AdAdapterFactory::existingInstance();
    if (!factory || !strategy_) return;
    for (const auto& [name, entry] : strategy_->getEntries()) {
        if (AdAdapter* adapter = factory->getAdapter(entry.adKey)) {
            adapter->forgetListener(static_cast<AdPreloadListener*>(this));
        }
    }
}

void AdPreloader::start(FinishCallback finishCallback, LoadCallback loadCallback) {
    // Holds the preloader for the length of the call, since a callback run on the way may release
    // the last outside reference.
    engine::RefPtr<AdPreloader> keep(this);
    KestrowTool::AdLog("AdPreloader::start");
    loadCallback_ = std::move(loadCallback);
    // A call during a run has its finishCallback dropped without being called.
    if (running_) {
        KestrowTool::AdLog("AdPreloader::上次请求尚未结束，不可执行");
        return;
    }
    running_ = true;
    finishCallback_ = std::move(finishCallback);
    loaded_.clear();
    strategy_->start();
    _preloadCurrentAd();
}

void AdPreloader::_preloadCurrentAd() {
    if (!strategy_->isRunning()) {
        KestrowTool::AdLog("AdPreloader::所有请求都已结束");
        _finish();
        return;
    }
    AdAdapter* adapter = AdAdapterFactory::getInstance()->getAdapter(strategy_->getCurrentAdKey());
    if (!adapter) {
        // The readers make an adapter for every entry; one made elsewhere may lack it.
        KestrowTool::AdLog("AdPreloader::no adapter for %s", strategy_->getCurrentAdKey().c_str());
        strategy_->onAdPreloadFailed(strategy_->getCurrentAdKey());
        _preloadCurrentAd();
        return;
    }
    // Tested before isReady: an adapter that may not load takes the failure link even when it
    // holds a ready ad.
    if (!adapter->isCanLoad()) {
        onLoadFail(adapter);
        return;
    }
    if (adapter->isReady()) {
        KestrowTool::AdLog("AdPreloader::广告本就加载成功直接回调:%s", adapter->getAdKey().c_str());
        onLoadSuccess(adapter);
        return;
    }
    KestrowTool::AdLog("AdPreloader::开始请求广告:%s", adapter->getAdKey().c_str());
    adapter->preload(static_cast<AdPreloadListener*>(this));
}

void AdPreloader::_finish() {
    // Cleared before the callback, which could not start another run otherwise.
    running_ = false;
    if (!finishCallback_) return;
    FinishCallback callback = finishCallback_;
    const LoadedList loaded = loaded_;  // the callback may start the next run
    callback(loaded);
}

void AdPreloader::onLoadSuccess(AdAdapter* adapter) {
    engine::RefPtr<AdPreloader> keep(this);
    if (loadCallback_) {
        // Called through a copy, because the callback may call start and so replace loadCallback_
        // while it runs.
        LoadCallback callback = loadCallback_;
        callback();
    }
    KestrowTool::AdLog("AdPreloader::广告加载成功: %s", adapter->getAdKey().c_str());
    loaded_.emplace_back(adapter);
    strategy_->onAdPreloadSuccess(adapter->getAdId());
    _preloadCurrentAd();
}

void AdPreloader::onLoadFail(AdAdapter* adapter) {
    engine::RefPtr<AdPreloader> keep(this);
    KestrowTool::AdLog("AdPreloader::广告加载失败: %s", adapter->getAdKey().c_str());
    strategy_->onAdPreloadFailed(adapter->getAdId());
    _preloadCurrentAd();
}

void AdPreloader::onLoadTimeout(AdAdapter* adapter) {
    KestrowTool::AdLog("AdPreloader::广告加载超时: %s", adapter->getAdKey().c_str());
    onLoadFail(adapter);
}

}  // namespace ad
