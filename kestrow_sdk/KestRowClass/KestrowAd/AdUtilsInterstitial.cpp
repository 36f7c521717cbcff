#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtilsInterstitial.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/base/Log.h"

namespace ad {

namespace {
constexpr const char* kTag = "AdUtilsInterstitial";
}

AdUtilsInterstitial* AdUtilsInterstitial::create() {
    auto* manager = new (std::nothrow) AdUtilsInterstitial();
    if (manager) manager->autorelease();
    return manager;
}

bool AdUtilsInterstitial::isReady(const std::string& page) const { return readyPages_.count(page) != 0; }

void AdUtilsInterstitial::notePage(const std::string& page) {
    if (std::find(pages_.begin(), pages_.end(), page) == pages_.end()) pages_.push_back(page);
}

void AdUtilsInterstitial::preload(const std::string& page) {
    notePage(page);
    if (showing_) {
        engine::Log::write(engine::LogLevel::Info, kTag, "an interstitial is on screen; no preload");
        return;
    }
    requests_.push_back({"preload", page});
}

void AdUtilsInterstitial::preloadAllPages() {
    for (const std::string& page : pages_) preload(page);  // names no new page
}

void AdUtilsInterstitial::show(const std::string& page, ClosedCallback callback) {
    if (showing_) {
        engine::Log::write(engine::LogLevel::Info, kTag, "an interstitial is already on screen");
        return;
    }
    notePage(page);
    requests_.push_back({"show", page});
    currentPage_ = page;
    closedCallback_ = std::move(callback);
    if (!isReady(page)) {
        engine::Log::format(engine::LogLevel::Info, kTag, "page %s has no interstitial ready", page.c_str());
        endAttempt();
        return;
    }
    readyPages_.erase(page);
    showing_ = true;
}

void AdUtilsInterstitial::onIntersitialAdClosed(AdAdapter*) {
    if (!showing_) return;
    showing_ = false;
    endAttempt();
}

void AdUtilsInterstitial::endAttempt() {
    ClosedCallback callback = std::move(closedCallback_);
    closedCallback_ = nullptr;
    if (callback) callback();
    preload(currentPage_);
}

void AdUtilsInterstitial::markReady(const std::string& page, bool ready) {
    notePage(page);
    if (ready)
        readyPages_.insert(page);
    else
        readyPages_.erase(page);
}

}  // namespace ad
