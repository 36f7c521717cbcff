#pragma once
// An action that happens at once: its first step applies it and it is done. Inside a sequence
// or a spawn it runs once, when the composite passes its point in time.
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    // An instant reversed in time is the same instant.
    ActionInstant* reverse() const override { return clone(); }

    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

private:
    bool done_ = false;
};

}  // namespace engine
