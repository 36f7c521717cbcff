#pragma once
// Bounces at both ends.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBounceInOut : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseBounceInOut* create(ActionInterval* action);

    EaseBounceInOut* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseBounceInOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
