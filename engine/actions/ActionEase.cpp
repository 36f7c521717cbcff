/*
 * Forwards start, stop and progress to a retained inner action, whose own step() is not called:
 * the wrapper keeps the time and hands over eased progress.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace engine {

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        Log::write(LogLevel::Warning, "actions", "easing of a null action");
        return false;
    }
    action->retain();
    inner_ = action;
    duration_ = action->getDuration();
    return true;
}

void ActionEase::setDuration(float duration) {
    if (!inner_) return;
    // The duration is read back from the inner action, so both agree even if it adjusts the value.
    inner_->setDuration(duration);
    duration_ = inner_->getDuration();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    inner_->update(t == 0.0f || t == 1.0f ? t : ease(t));
}

}  // namespace engine
