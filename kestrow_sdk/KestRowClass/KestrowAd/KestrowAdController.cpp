/*
 * Keeps one interstitial placement per position name and answers ad queries from that map.
 * Positions are registered first; the data and readiness queries then go through
 * getKestrowInterstitialAd, so they share its fallback rule. A device id takes a separate path,
 * into KestrowFile.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

namespace {
constexpr const char* kFallbackPosition = "0";
}

KestrowAdController* KestrowAdController::getInstance() {
    static KestrowAdController* instance = new (std::nothrow) KestrowAdController();
    return instance;
}

void KestrowAdController::addAdInit(const std::string& position, const std::string& placementId) {
    if (positions_.count(position)) return;
    auto* placement = new (std::nothrow) KestrowInterstitialAd(placementId);
    if (!placement) return;
    positions_[position] = placement;
    // The new object starts with a reference of its own and the map's RefPtr has added a second,
    // so this release must come after the assignment.
    placement->release();  // the map keeps the only reference
}

KestrowInterstitialAd* KestrowAdController::getKestrowInterstitialAd(const std::string& position) const {
    auto found = positions_.find(position);
    // Just a missing entry falls back. A registered position whose placement has no record ready
    // yields JSON null, even when "0" has one.
    if (found == positions_.end()) found = positions_.find(kFallbackPosition);
    // The pointer is borrowed: the map owns the placement, and reset() may destroy it.
    return found == positions_.end() ? nullptr : found->second.get();
}

json11::Json KestrowAdController::getValidAdResData(const std::string& position) const {
    KestrowInterstitialAd* placement = getKestrowInterstitialAd(position);
    return placement ? placement->getValidAdResData() : json11::Json();
}

bool KestrowAdController::isHasAd(const std::string& position) const { return !getValidAdResData(position).is_null(); }

void KestrowAdController::firstRequestAdMap(const std::string& deviceId) {
    if (deviceId.empty()) return;
    KestrowFile::getInstance()->setDeviceId(deviceId);
    ++adListRequests_;
}
