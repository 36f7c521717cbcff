#pragma once
// 1 - 2^(-10t): very slow end.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExponentialOut : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseExponentialOut* create(ActionInterval* action);

    EaseExponentialOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseExponentialOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
