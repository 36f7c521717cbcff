#pragma once
// The interstitial manager: shows one interstitial at a time by page name and preloads pages.
// Until the mediation has its pages and ad networks, no page is configured, so nothing is ever on
// screen: every show ends at once as not shown, which calls its callback, and preloads only log.
// Engine thread only.
#include <functional>
#include <string>

#include "engine/base/Create.h"
#include "engine/base/Ref.h"

namespace ad {

class AdUtilsInterstitial : public engine::Ref {
public:
    using Callback = std::function<void()>;

    ENGINE_CREATE_FUNC(AdUtilsInterstitial)

    bool init() { return true; }
    // Shows the page's interstitial; the callback runs once when the attempt ends, whether the
    // ad was shown and closed or not shown at all.
    void show(const std::string& pageName, Callback callback);
    // Loads the page's next interstitial.
    void preload(const std::string& pageName);

protected:
    AdUtilsInterstitial() = default;
};

}  // namespace ad
