#include "ScriptedAds.h"

#include "engine/base/Clock.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"

namespace marlowen {

void ScriptedAds::update() {
    ad::AdUtilsInterstitial* interstitials = ad::AdUtils::shared()->interstitial;
    const double now = engine::Clock::frameTime();
    const auto& requests = interstitials->getRequests();
    for (; seenRequests_ < requests.size(); ++seenRequests_) {
        const auto& request = requests[seenRequests_];
        if (request.kind == "preload" && !interstitials->isReady(request.page)) {
            loading_.emplace(request.page, now + kLoadSeconds);
        } else if (request.kind == "show" && interstitials->isShowing() && closesAt_ < 0) {
            ++shown_;
            closesAt_ = now + kShowSeconds;
        }
    }
    for (auto it = loading_.begin(); it != loading_.end();) {
        if (it->second > now) {
            ++it;
            continue;
        }
        interstitials->markReady(it->first, true);
        it = loading_.erase(it);
    }
    if (closesAt_ >= 0 && closesAt_ <= now) {
        closesAt_ = -1;
        interstitials->onIntersitialAdClosed(nullptr);
    }
}

}  // namespace marlowen
