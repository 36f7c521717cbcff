#pragma once
// Pulls back before it starts (overshoot 1.70158).
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackIn : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseBackIn* create(ActionInterval* action);

    EaseBackIn* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseBackIn() = default;
    float ease(float t) const override;
};

}  // namespace engine
