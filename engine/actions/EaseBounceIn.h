#pragma once
// Bounces at the start.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBounceIn : public ActionEase {
public:
    // Null (with a log line) when the action is null.
    static EaseBounceIn* create(ActionInterval* action);

    EaseBounceIn* clone() const override;
    // Null when the inner action has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseBounceIn() = default;
    float ease(float t) const override;
};

}  // namespace engine
