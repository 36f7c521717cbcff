#pragma once
// The interstitial manager of the ad mediation: shows one interstitial at a time by page name and
// preloads pages. Until the mediation's pages and adapters are built, a page has an interstitial
// ready only when markReady says so (what a page's adapter reports once an ad has loaded); a show
// of a page without one fails at once. The pages the manager knows are those named to it so far,
// in the order first named. Every preload and show request is kept in order so that the
// end-of-level rules can be observed. Engine thread only.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace ad {

class AdAdapter;

class AdUtilsInterstitial : public engine::Ref {
public:
    using ClosedCallback = std::function<void()>;

    // One request as the manager received it: "preload" or "show", and the page.
    struct Request {
        std::string kind;
        std::string page;
    };

    static AdUtilsInterstitial* create();

    // Whether the page has an interstitial ready.
    bool isReady(const std::string& page) const;
    // Loads the page's next interstitial unless one is on screen.
    void preload(const std::string& page);
    // preload for every page the manager knows.
    void preloadAllPages();
    // Shows the page's interstitial. Refused, without ever calling back, while one is on screen.
    // The callback runs once when the attempt ends: at once when nothing can be shown, else when
    // the ad closes; the page is preloaded again after it.
    void show(const std::string& page, ClosedCallback callback);

    // The adapter's report that the interstitial on screen has closed.
    void onIntersitialAdClosed(AdAdapter* adapter);

    // A loaded (or spent) interstitial of the page.
    void markReady(const std::string& page, bool ready);
    bool isShowing() const { return showing_; }
    const std::vector<Request>& getRequests() const { return requests_; }

private:
    AdUtilsInterstitial() = default;

    void endAttempt();
    void notePage(const std::string& page);

    std::set<std::string> readyPages_;
    std::vector<std::string> pages_;
    std::string currentPage_;
    ClosedCallback closedCallback_;
    bool showing_ = false;
    std::vector<Request> requests_;
};

}  // namespace ad
