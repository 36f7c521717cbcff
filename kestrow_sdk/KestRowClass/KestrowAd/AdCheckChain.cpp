/*
 * Builds a placement page's show conditions from its ctrl object and tests them together. The init
 * methods append to checkers_ and never clear it, so a chain is meant to be set up once and then
 * asked by check(). Order of adding is order of asking, which puts the gap last.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdCheckChain.h"

#include <new>

#include "kestrow_sdk/KestRowClass/KestrowAd/AdInterstitialShowGapChecker.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdLaunchDayChecker.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdLevelChecker.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace ad {

namespace {
bool has(const json11::Json& ctrl, const std::string& key) { return ctrl.object_items().count(key) != 0; }
}  // namespace

AdCheckChain* AdCheckChain::create() {
    auto* chain = new (std::nothrow) AdCheckChain();
    if (chain) chain->autorelease();
    return chain;
}

AdCheckChain* AdCheckChain::addChecker(AdChecker* checker) {
    // A checker's create() returns null when memory runs out; skipping it here lets check()
    // dereference each entry untested.
    if (checker) checkers_.emplace_back(checker);
    return this;
}

bool AdCheckChain::check() {
    for (const auto& checker : checkers_) {
        if (!checker->check()) return false;
    }
    return true;
}

void AdCheckChain::_initLevelChecker(const json11::Json& ctrl) {
    // Presence decides, not value: a level of 0 still adds a checker, while an absent key adds
    // none.
    if (has(ctrl, "level")) addChecker(AdLevelChecker::create(ctrl["level"].int_value()));
}

void AdCheckChain::_initDayChecker(const json11::Json& ctrl) {
    if (has(ctrl, "d")) addChecker(AdLaunchDayChecker::create(ctrl["d"].int_value()));
}

AdCheckChain* AdCheckChain::initForBannerPage(const json11::Json& ctrl) {
    _initLevelChecker(ctrl);
    _initDayChecker(ctrl);
    return this;
}

AdCheckChain* AdCheckChain::initForVideoPage(const json11::Json& ctrl) { return initForBannerPage(ctrl); }

AdCheckChain* AdCheckChain::initForIntersitialPage(const json11::Json& ctrl) {
    initForBannerPage(ctrl);
    // An msg of 0 means a gap of 0 seconds and does not fall back to the shared show gap.
    const int gap = has(ctrl, "msg") ? ctrl["msg"].int_value() : AdUtils::shared()->getShowGap();
    addChecker(AdInterstitialShowGapChecker::create(gap));
    return this;
}

}  // namespace ad
