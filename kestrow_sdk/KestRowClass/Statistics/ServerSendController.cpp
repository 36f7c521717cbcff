/*
 * Decides whether an upload may go now by comparing the wall clock with the last accepted send of
 * its kind and with the first launch. onSendSuccess writes that send time and isSendCheckOk reads
 * it. resetAllOnPause puts it back to 0, which lifts the wait.
 */
#include "kestrow_sdk/KestRowClass/Statistics/ServerSendController.h"

#include <new>

#include "engine/base/Clock.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

namespace {

constexpr int32_t kSecondsPerDay = 86400;

ServerSendController* instance = nullptr;

int32_t now() { return static_cast<int32_t>(engine::Clock::wallSeconds()); }

}  // namespace

// The day number is computed from firstLaunchTime_, so that member must stay declared before
// firstLaunchDay_.
ServerSendController::ServerSendController()
    : lastSendTime_{{SERVER_TYPE_RETAINED, 0}, {SERVER_TYPE_GT_USER, 0}},
      firstLaunchTime_(KestrowFile::getInstance()->getFirstLaunchSec()),
      firstLaunchDay_(firstLaunchTime_ / kSecondsPerDay) {}

ServerSendController* ServerSendController::getInstance() {
    if (instance == nullptr) instance = new (std::nothrow) ServerSendController();
    return instance;
}

void ServerSendController::destroyInstance() {
    delete instance;
    instance = nullptr;
}

bool ServerSendController::isSendCheckOk(SERVER_TYPE type) const {
    auto found = lastSendTime_.find(type);
    const int32_t last = found == lastSendTime_.end() ? 0 : found->second;
    return isSendCheckOk(last, firstLaunchTime_, firstLaunchDay_, now());
}

bool ServerSendController::isSendCheckOk(int lastSendTime, int firstLaunchTime, int firstLaunchDay, int now) const {
    if (lastSendTime == 0) return true;
    // Whole division makes the day change at midnight UTC: after a first launch at 23:59 the
    // second day begins one minute later.
    const int today = now / kSecondsPerDay;
    const int sinceLastSend = now - lastSendTime;
    if (today == firstLaunchDay) {
        // No wait at all within ten minutes of the first launch.
        if (now - firstLaunchTime <= 600) return true;
        return sinceLastSend > 300;
    }
    if (today - firstLaunchDay <= 1) return sinceLastSend > 300;
    // From the third day on, a send 600 seconds ago still blocks and one 601 seconds ago does not.
    return sinceLastSend > 600;
}

void ServerSendController::onSendSuccess(SERVER_TYPE type) { lastSendTime_[type] = now(); }

void ServerSendController::resetAllOnPause() {
    if (ad::AdUtils::shared()->getAdShowing()) return;
    for (auto& [type, time] : lastSendTime_) time = 0;
}
