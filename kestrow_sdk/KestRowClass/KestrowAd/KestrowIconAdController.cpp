#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowIconAdController.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

KestrowIconAdController* KestrowIconAdController::getInstance() {
    static KestrowIconAdController* instance = new (std::nothrow) KestrowIconAdController();
    return instance;
}

void KestrowIconAdController::init(const std::string& placementId) {
    mCurShowAdIndex = -1;
    const std::string deviceId = KestrowFile::getInstance()->getDeviceId();
    KestrowTool::AdLog("KestrowIconAdController_deviceId:%s", deviceId.c_str());
    mKestrowAd.reset(new (std::nothrow) KestrowAd(placementId));
    if (mKestrowAd && !deviceId.empty()) mKestrowAd->requestAdArray(deviceId);
}

void KestrowIconAdController::firstRequestAd(const std::string& deviceId) {
    if (!mKestrowAd || deviceId.empty()) return;
    KestrowFile::getInstance()->setDeviceId(deviceId);
    mKestrowAd->requestAdArray(deviceId);
}

IconLayoutPathData KestrowIconAdController::getNextIconPath() {
    IconLayoutPathData icon;
    if (!mKestrowAd) return icon;
    const int count = static_cast<int>(mKestrowAd->getAdMaxNum());
    for (int tries = 0;;) {
        ++mCurShowAdIndex;
        if (mCurShowAdIndex >= count) mCurShowAdIndex = 0;
        icon = mKestrowAd->getIconLayoutPath(mCurShowAdIndex);
        ++tries;
        if (icon.adIndex != -1 || tries >= count) return icon;
    }
}

json11::Json KestrowIconAdController::getAdResData() {
    return mKestrowAd ? mKestrowAd->getAdResData(mCurShowAdIndex) : json11::Json();
}

void KestrowIconAdController::showAd() {
    if (mKestrowAd) mKestrowAd->showAd(mCurShowAdIndex);
}

void KestrowIconAdController::clickAd() {
    if (mKestrowAd) mKestrowAd->clickAd(mCurShowAdIndex);
}

void KestrowIconAdController::reset() {
    mKestrowAd.reset();
    mCurShowAdIndex = -1;
}
