#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowTableViewAdController.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

KestrowTableViewAdController* KestrowTableViewAdController::getInstance() {
    static KestrowTableViewAdController* instance = new (std::nothrow) KestrowTableViewAdController();
    return instance;
}

void KestrowTableViewAdController::init(const std::string& placementId) {
    const std::string deviceId = KestrowFile::getInstance()->getDeviceId();
    KestrowTool::AdLog("KestrowTableViewAdController_deviceId:%s", deviceId.c_str());
    mKestrow.reset(new (std::nothrow) KestrowAd(placementId));
    if (mKestrow && !deviceId.empty()) mKestrow->requestAdArray(deviceId);
}

void KestrowTableViewAdController::firstRequestAd(const std::string& deviceId) {
    if (!mKestrow || deviceId.empty()) return;
    KestrowFile::getInstance()->setDeviceId(deviceId);
    mKestrow->requestAdArray(deviceId);
}
