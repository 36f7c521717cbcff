#pragma once
// A placement page's show conditions, asked in order: level, install day, then (interstitial
// pages) the gap since the last interstitial closed. The first failing checker ends the test.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdChecker.h"

namespace ad {

class AdCheckChain : public engine::Ref {
public:
    // An empty chain, autoreleased; null only when memory runs out.
    static AdCheckChain* create();

    AdCheckChain* addChecker(AdChecker* checker);
    // True when every checker passes, and for an empty chain.
    bool check();

    // From a page's "ctrl" object; "level" and "d" add their checkers when present.
    AdCheckChain* initForBannerPage(const json11::Json& ctrl);
    AdCheckChain* initForVideoPage(const json11::Json& ctrl);
    // As above, then always a gap: "msg" seconds when present, else the facade's show gap.
    AdCheckChain* initForIntersitialPage(const json11::Json& ctrl);

private:
    AdCheckChain() = default;
    void _initLevelChecker(const json11::Json& ctrl);
    void _initDayChecker(const json11::Json& ctrl);

    std::vector<engine::RefPtr<AdChecker>> checkers_;
};

}  // namespace ad
