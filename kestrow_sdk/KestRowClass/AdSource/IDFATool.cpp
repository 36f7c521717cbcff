/*
 * Answers requests for the stored advertising id, either at once or through a queue served by one
 * repeating check. getIdfa starts that check, and check() ends it once the id appears or the
 * failed looks reach their limit. Each look reads the preference store afresh.
 */
#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"

#include <new>

#include "engine/assets/UserDefault.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

IDFATool* instance = nullptr;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

std::string storedIdfa() { return engine::UserDefault::getInstance().getStringForKey(IDFATool::kIdfaRealKey, ""); }

}  // namespace

IDFATool* IDFATool::getInstance() {
    if (!instance) instance = new (std::nothrow) IDFATool();
    return instance;
}

void IDFATool::destroyInstance() {
    if (instance) instance->release();
    instance = nullptr;
}

// The scheduled function captures this, so it must not outlive the tool.
IDFATool::~IDFATool() { scheduler()->unscheduleAllForTarget(this); }

std::string IDFATool::getIDFAForUnity() const { return storedIdfa(); }

bool IDFATool::isChecking() const { return scheduler()->isScheduled(kCheckKey, this); }

void IDFATool::getIdfa(const Callback& callback) {
    const std::string idfa = storedIdfa();
    if (!idfa.empty()) {
        if (callback) callback(idfa);
        return;
    }
    callbacks_.push_back(callback);
    // One check serves the whole queue, so a second request while it runs only joins the queue.
    if (!isChecking()) scheduler()->schedule([this](float dt) { check(dt); }, this, 1.0f, false, kCheckKey);
}

void IDFATool::check(float) {
    const std::string idfa = storedIdfa();
    if (!idfa.empty()) {
        // A callback may ask again; serve the queue as it stood.
        std::vector<Callback> waiting;
        waiting.swap(callbacks_);
        scheduler()->unscheduleAllForTarget(this);
        for (const Callback& callback : waiting) {
            if (callback) callback(idfa);
        }
        return;
    }
    ++failedChecks_;
    // The queue is kept on giving up, and the count is not reset. A later getIdfa starts the check
    // again, but its next failed look is the 31st and stops it at once.
    if (failedChecks_ >= kMaxFailedChecks) scheduler()->unscheduleAllForTarget(this);
}
