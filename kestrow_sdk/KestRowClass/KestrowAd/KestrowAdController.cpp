#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {
constexpr const char* kFallbackPosition = "0";
}

KestrowAdController* KestrowAdController::getInstance() {
    static KestrowAdController* instance = new (std::nothrow) KestrowAdController();
    return instance;
}

void KestrowAdController::addAdInit(const std::string& position, const std::string& placementId) {
    const std::string deviceId = KestrowFile::getInstance()->getDeviceId();
    if (positions_.count(position)) return;
    std::unique_ptr<KestrowInterstitialAd> placement(new (std::nothrow) KestrowInterstitialAd(placementId));
    if (!placement) return;
    KestrowInterstitialAd* added = placement.get();
    positions_[position] = std::move(placement);
    if (!deviceId.empty()) added->requestAdArray(deviceId);
}

void KestrowAdController::init(const std::map<std::string, std::string>& placements) {
    for (const auto& [position, placementId] : placements) addAdInit(position, placementId);
}

void KestrowAdController::firstRequestAdMap(const std::string& deviceId) {
    KestrowTool::AdLog("kestrowTest_firstRequestAdMap:%s", deviceId.c_str());
    if (deviceId.empty()) return;
    KestrowFile::getInstance()->setDeviceId(deviceId);
    requestAdMap();
}

void KestrowAdController::requestAdMap() {
    const std::string deviceId = KestrowFile::getInstance()->getDeviceId();
    if (deviceId.empty()) return;
    for (auto& [position, placement] : positions_) placement->requestAdArray(deviceId);
}

KestrowInterstitialAd* KestrowAdController::getKestrowInterstitialAd(const std::string& position) const {
    auto found = positions_.find(position);
    if (found == positions_.end()) found = positions_.find(kFallbackPosition);
    return found == positions_.end() ? nullptr : found->second.get();
}

json11::Json KestrowAdController::getValidAdResData(const std::string& position) const {
    KestrowInterstitialAd* placement = getKestrowInterstitialAd(position);
    return placement ? placement->getValidAdResData() : json11::Json();
}

bool KestrowAdController::isHasAd(const std::string& position) const { return !getValidAdResData(position).is_null(); }

void KestrowAdController::showAdForPosition(const std::string& position) const {
    if (KestrowInterstitialAd* placement = getKestrowInterstitialAd(position)) placement->showAd();
}

void KestrowAdController::clickAdForPosition(const std::string& position) const {
    if (KestrowInterstitialAd* placement = getKestrowInterstitialAd(position)) placement->clickAd();
}

void KestrowAdController::closeAdForPosition(const std::string& position) const {
    if (KestrowInterstitialAd* placement = getKestrowInterstitialAd(position)) placement->closeAd();
}

std::vector<json11::Json> KestrowAdController::getInstalledAdArray() const {
    std::string error;
    const json11::Json packages = json11::Json::parse(KestrowFile::getInstance()->getAdPackageSet(), error);
    std::vector<json11::Json> installed;
    if (!error.empty() || !packages.is_array()) return installed;
    for (const json11::Json& package : packages.array_items()) {
        if (package.is_string() && KestrowPlatform::getInstance()->isInstalledApp(package.string_value())) {
            installed.push_back(package);
        }
    }
    return installed;
}
