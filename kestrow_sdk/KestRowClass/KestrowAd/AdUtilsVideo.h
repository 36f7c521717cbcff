#pragma once
// The rewarded-video manager of the ad mediation: owns the video pages read from the "videos"
// section, preloads a page when the game asks, tells whether a page has a video ready, and shows
// one video at a time with a reward callback and a close callback. A page name the configuration
// does not define (every name while the ad SDK is off) has no video, and a show of it calls the
// close callback once, so that the flows waiting on it go on. Engine thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPage.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPoolItem.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdVideoShowListener.h"

namespace ad {

class AdSectionReader;

class AdUtilsVideo : public engine::Ref, public AdVideoShowListener {
public:
    using Callback = std::function<void()>;

    static AdUtilsVideo* create();

    // Reads the "videos" section; nothing is preloaded.
    void init(const json11::Json& section);
    void init(const json11::Json& section, AdSectionReader& reader);

    // Preloads the page; the callback runs whenever one of its ads finishes loading.
    void preload(const std::string& page, Callback callback);
    void preloadAllPages();
    bool hasVideo(const std::string& page);
    // Shows the page's best ready video unless one is in progress (then neither callback ever
    // runs). The reward callback runs when the reward is earned, the close callback when the
    // video closes without one, when the page may not show, or when it has nothing to show.
    void showVideo(const std::string& page, Callback rewardCallback, Callback closeCallback);
    std::string getCurrentShowingPageName() const;
    std::vector<engine::RefPtr<AdPoolItem>> getAllPoolMap() const { return sortedItems_; }
    bool isShowing() const { return showing_; }
    AdPage* getPage(const std::string& page) const;

    void onVideoAdShown(AdAdapter* adapter) override;
    void onVideoAdRewardGot(AdAdapter* adapter) override;
    void onVideoAdRewardCanceled(AdAdapter* adapter) override;
    void onVideoAdClosed(AdAdapter* adapter) override;
    void onVideoAdClicked(AdAdapter* adapter) override;

private:
    AdUtilsVideo() = default;

    void endShow();

    std::map<std::string, engine::RefPtr<AdPage>> pages_;
    std::vector<engine::RefPtr<AdPoolItem>> allItems_;
    std::vector<engine::RefPtr<AdPoolItem>> sortedItems_;
    engine::RefPtr<AdPage> currentPage_;
    std::string currentPageName_;
    Callback rewardCallback_;
    Callback closeCallback_;
    bool showing_ = false;
    // A show of this manager whose close has not come yet; a late or repeated report is ignored.
    bool awaitingClose_ = false;
};

}  // namespace ad
