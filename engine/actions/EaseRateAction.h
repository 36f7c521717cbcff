#pragma once
// Base of the easings shaped by a rate (the exponent of the curve).
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseRateAction : public ActionEase {
public:
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

protected:
    EaseRateAction() = default;
    bool initWithAction(ActionInterval* action, float rate) {
        rate_ = rate;
        return ActionEase::initWithAction(action);
    }

    float rate_ = 2.0f;
};

}  // namespace engine
