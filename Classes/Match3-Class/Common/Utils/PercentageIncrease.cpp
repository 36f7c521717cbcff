/*
 * Drives a label's number from the action's progress: init fixes a whole-number rate, update turns
 * progress into a value, and stop writes the exact end value that the truncated rate may miss.
 * Counting from 0 to 100 in 3 s gives rate 33, so update reaches 99 at t = 1 and stop shows 100.
 */
#include "Match3-Class/Common/Utils/PercentageIncrease.h"

#include <new>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"

PercentageIncrease* PercentageIncrease::create(float duration, int32_t start, int32_t end) {
    auto* action = new (std::nothrow) PercentageIncrease();
    if (action && action->init(duration, start, end)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool PercentageIncrease::init(float duration, int32_t start, int32_t end) {
    if (!initWithDuration(duration)) return false;
    start_ = start;
    end_ = end;
    // Whole units per second, truncated toward zero; a count without duration has no rate and
    // shows the end value when it stops.
    rate_ = duration_ > 0 ? static_cast<int32_t>((static_cast<double>(end) - start) / duration_) : 0;
    return true;
}

PercentageIncrease* PercentageIncrease::clone() const { return create(duration_, start_, end_); }

void PercentageIncrease::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    if (!dynamic_cast<engine::Label*>(target)) {
        engine::Log::write(engine::LogLevel::Warning, "PercentageIncrease", "runs on a node that is not a label");
    }
    show(start_);
}

// A rate of 0, as for 0 to 2 in 3 s, leaves the start value on the label until stop. The sum is
// 64-bit so that adding to start_ cannot wrap.
void PercentageIncrease::update(float t) {
    show(start_ + static_cast<int64_t>(static_cast<double>(rate_) * static_cast<double>(t) * duration_));
}

// The end value goes out first because show needs target_, which belongs to the base action.
void PercentageIncrease::stop() {
    show(end_);
    ActionInterval::stop();
}

void PercentageIncrease::show(int64_t value) {
    if (auto* label = dynamic_cast<engine::Label*>(target_)) label->setString(std::to_string(value));
}
