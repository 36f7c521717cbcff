#pragma once
// Exponential at both ends.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExponentialInOut : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseExponentialInOut* create(ActionInterval* action);

    EaseExponentialInOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseExponentialInOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
