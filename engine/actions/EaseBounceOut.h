#pragma once
// Bounces at the end like a dropped ball.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBounceOut : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseBounceOut* create(ActionInterval* action);

    EaseBounceOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseBounceOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
