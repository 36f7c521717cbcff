#pragma once
// Waits. A negative delay counts as 0 and ends on the next step.
#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
    void update(float t) override { (void)t; }

protected:
    DelayTime() = default;
};

}  // namespace engine
