#pragma once
// The interstitial manager of the ad mediation: owns the interstitial pages read from the
// "interstitials" section, shows one interstitial at a time by page name, preloads pages, and
// turns the shown ad's reports into the service layer's ad statistics and the app delegate's
// callbacks. A page name the configuration does not define (every name while the ad SDK is off)
// is not ready, preloads nothing, and a show of it calls its callback once, so that the flows
// waiting on it go on. Engine thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdIntersitialShowListener.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPage.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPoolItem.h"

namespace ad {

class AdSectionReader;

class AdUtilsInterstitial : public engine::Ref, public AdIntersitialShowListener {
public:
    using ClosedCallback = std::function<void()>;

    static AdUtilsInterstitial* create();

    // Reads the "interstitials" section, then preloads every page.
    void init(const json11::Json& section);
    void init(const json11::Json& section, AdSectionReader& reader);

    bool isReady(const std::string& page);
    // Preloads the page unless it is disabled or an interstitial of this manager is in progress.
    void preload(const std::string& page);
    void preloadAllPages();
    // Shows the page's interstitial. Refused, without ever calling back, while one is in
    // progress; otherwise the callback runs once when the attempt ends.
    void show(const std::string& page, ClosedCallback callback);
    void disableAdPage(const std::string& page) { disabledPages_[page] = true; }
    std::string getCurrentShowingPageName() const;
    std::vector<engine::RefPtr<AdPoolItem>> getAllPoolMap() const { return sortedItems_; }
    bool isShowing() const { return showing_; }
    AdPage* getPage(const std::string& page) const;

    void onIntersitialAdShown(AdAdapter* adapter) override;
    void onIntersitialAdShowFailed(const std::string& message) override;
    void onIntersitialAdClosed(AdAdapter* adapter) override;
    void onIntersitialAdClicked(AdAdapter* adapter) override;

private:
    AdUtilsInterstitial() = default;

    bool isDisabled(const std::string& page) const;
    // Ends the attempt: both showing flags clear, the callback once, the current page preloaded.
    void endAttempt();

    std::map<std::string, engine::RefPtr<AdPage>> pages_;
    std::vector<engine::RefPtr<AdPoolItem>> allItems_;
    std::vector<engine::RefPtr<AdPoolItem>> sortedItems_;
    engine::RefPtr<AdPage> currentPage_;
    std::string currentPageName_;
    ClosedCallback closedCallback_;
    std::map<std::string, bool> disabledPages_;
    bool showing_ = false;
};

}  // namespace ad
