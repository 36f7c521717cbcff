#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

KestrowAdController* KestrowAdController::getInstance() {
    static KestrowAdController* instance = new (std::nothrow) KestrowAdController();
    return instance;
}

void KestrowAdController::firstRequestAdMap(const std::string& deviceId) {
    if (deviceId.empty()) return;
    KestrowFile::getInstance()->setDeviceId(deviceId);
    ++adListRequests_;
}

bool KestrowAdController::isHasAd(const std::string& position) const {
    (void)position;
    return false;
}
