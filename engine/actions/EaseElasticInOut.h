#pragma once
// Springs at both ends.
#include "engine/actions/EaseElastic.h"

namespace engine {

class EaseElasticInOut : public EaseElastic {
public:
    // Null (with a log line) when the action is null.
    static EaseElasticInOut* create(ActionInterval* action, float period = kDefaultPeriod);

    EaseElasticInOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseElasticInOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
