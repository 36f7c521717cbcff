#pragma once
// The rewarded-video manager of the ad mediation: preloads pages, tells whether a page has a
// video ready, and shows one video at a time with a reward callback and a close callback. Until
// the mediation's pages and adapters are built, a page has a video ready only when markReady says
// so; a show of a page without one reports no reward at once. Engine thread only.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace ad {

class AdAdapter;

class AdUtilsVideo : public engine::Ref {
public:
    using Callback = std::function<void()>;

    static AdUtilsVideo* create();

    // Preloads the page; the callback would run when a load ends (none ends here).
    void preload(const std::string& page, Callback callback);
    bool hasVideo(const std::string& page) const;
    // Shows the page's video unless one is on screen (then neither callback ever runs). The reward
    // callback runs when the reward is earned; the close callback when nothing can be shown and
    // whenever the video closes, also after a reward.
    void showVideo(const std::string& page, Callback rewardCallback, Callback closeCallback);

    // The adapter's reports on the video on screen.
    void onVideoAdRewardGot(AdAdapter* adapter);
    void onVideoAdClosed(AdAdapter* adapter);

    void markReady(const std::string& page, bool ready);
    bool isShowing() const { return showing_; }
    // The pages asked to preload and to show, in order.
    const std::vector<std::string>& getPreloads() const { return preloads_; }
    const std::vector<std::string>& getShows() const { return shows_; }

private:
    AdUtilsVideo() = default;

    std::set<std::string> readyPages_;
    Callback rewardCallback_;
    Callback closeCallback_;
    bool showing_ = false;
    std::vector<std::string> preloads_;
    std::vector<std::string> shows_;
};

}  // namespace ad
