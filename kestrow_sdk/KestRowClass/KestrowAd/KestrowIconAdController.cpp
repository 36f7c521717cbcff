/*
 * Hands out the process-wide icon controller and, for a non-empty device id, stores the id in
 * KestrowFile before counting a list request.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowIconAdController.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

KestrowIconAdController* KestrowIconAdController::getInstance() {
    static KestrowIconAdController* instance = new (std::nothrow) KestrowIconAdController();
    return instance;
}

void KestrowIconAdController::firstRequestAd(const std::string& deviceId) {
    if (deviceId.empty()) return;
    KestrowFile::getInstance()->setDeviceId(deviceId);
    ++adListRequests_;
}

