#pragma once
// 2^(10(t - 1)): very slow start.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExponentialIn : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseExponentialIn* create(ActionInterval* action);

    EaseExponentialIn* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseExponentialIn() = default;
    float ease(float t) const override;
};

}  // namespace engine
