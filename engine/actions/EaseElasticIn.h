#pragma once
// Winds up like a spring before it starts.
#include "engine/actions/EaseElastic.h"

namespace engine {

class EaseElasticIn : public EaseElastic {
public:
    // Null (with a log line) when the action is null.
    static EaseElasticIn* create(ActionInterval* action, float period = kDefaultPeriod);

    EaseElasticIn* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseElasticIn() = default;
    float ease(float t) const override;
};

}  // namespace engine
