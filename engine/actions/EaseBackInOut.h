#pragma once
// Pulls back at the start and overshoots at the end.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackInOut : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseBackInOut* create(ActionInterval* action);

    EaseBackInOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseBackInOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
