#pragma once
// Counts a label's text up (or down) from a start to an end value over the duration, in whole
// steps of the rate (units per second), and lands on the end value when it stops.
#include <cstdint>

#include "engine/actions/ActionInterval.h"

class PercentageIncrease : public engine::ActionInterval {
public:
    // Autoreleased; null when the interval cannot be set up. Runs on an engine label.
    static PercentageIncrease* create(float duration, int32_t start, int32_t end);

    PercentageIncrease* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

    int32_t getRate() const { return rate_; }

protected:
    PercentageIncrease() = default;
    bool init(float duration, int32_t start, int32_t end);

private:
    void show(int64_t value);

    int32_t start_ = 0;
    int32_t end_ = 0;
    int32_t rate_ = 0;
};
