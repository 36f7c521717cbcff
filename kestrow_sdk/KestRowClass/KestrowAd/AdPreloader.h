#pragma once
// Drives one walk of a pool's load strategy: asks each unit's adapter to load, follows the
// success or failure link by the answer, and at the end hands the units that loaded to its
// caller. Units already loaded, or not allowed to load, are passed at once. Engine thread only.
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapter.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPreloadListener.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/PreloadStrategy.h"

namespace ad {

class AdPreloader : public engine::Ref, public AdPreloadListener {
public:
    using LoadedList = std::vector<engine::RefPtr<AdAdapter>>;
    using FinishCallback = std::function<void(const LoadedList&)>;
    using LoadCallback = std::function<void()>;

    // Autoreleased, holding the strategy; null only when memory runs out.
    static AdPreloader* create(PreloadStrategy* strategy);
    ~AdPreloader() override;

    // Starts a run unless one is in progress; the per-load callback is replaced in either case.
    void start(FinishCallback finishCallback, LoadCallback loadCallback);

    void onLoadSuccess(AdAdapter* adapter) override;
    void onLoadFail(AdAdapter* adapter) override;
    void onLoadTimeout(AdAdapter* adapter) override;
    void onLoadDelay(AdAdapter* adapter) override { (void)adapter; }

    bool isRunning() const { return running_; }
    PreloadStrategy* getStrategy() const { return strategy_.get(); }
    const LoadedList& getLoadedAdapters() const { return loaded_; }

private:
    explicit AdPreloader(PreloadStrategy* strategy);

    void _preloadCurrentAd();
    void _finish();

    engine::RefPtr<PreloadStrategy> strategy_;
    LoadedList loaded_;
    FinishCallback finishCallback_;
    LoadCallback loadCallback_;
    bool running_ = false;
};

}  // namespace ad
