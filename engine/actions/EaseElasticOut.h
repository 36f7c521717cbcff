#pragma once
// Overshoots and settles like a spring.
#include "engine/actions/EaseElastic.h"

namespace engine {

class EaseElasticOut : public EaseElastic {
public:
    // Null (with a log line) when the action is null.
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);

    EaseElasticOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseElasticOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
