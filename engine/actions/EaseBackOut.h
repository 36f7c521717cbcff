#pragma once
// Overshoots the end and comes back (overshoot 1.70158).
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackOut : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseBackOut* create(ActionInterval* action);

    EaseBackOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseBackOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
