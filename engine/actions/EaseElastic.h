#pragma once
// Base of the elastic easings; the period is the length of one oscillation in units of
// progress.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseElastic : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;

    float getPeriod() const { return period_; }
    void setPeriod(float period) { period_ = period; }

protected:
    EaseElastic() = default;
    bool initWithAction(ActionInterval* action, float period) {
        period_ = period;
        return ActionEase::initWithAction(action);
    }

    float period_ = kDefaultPeriod;
};

}  // namespace engine
