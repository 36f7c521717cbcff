/*
 * Creates the table-placement controller on first use and passes a non-empty device id to
 * KestrowFile before the request count goes up; an empty id changes neither.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowTableViewAdController.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

KestrowTableViewAdController* KestrowTableViewAdController::getInstance() {
    static KestrowTableViewAdController* instance = new (std::nothrow) KestrowTableViewAdController();
    return instance;
}

void KestrowTableViewAdController::firstRequestAd(const std::string& deviceId) {
    if (deviceId.empty()) return;
    KestrowFile::getInstance()->setDeviceId(deviceId);
    ++adListRequests_;
}

