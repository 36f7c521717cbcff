#pragma once
// An action that ends: instants (duration 0) and interval actions. Composites rescale their
// parts in proportion when their duration is changed.
#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

    float getDuration() const { return duration_; }
    // A negative duration (a computed delay gone below zero) counts as 0, with a log line.
    virtual void setDuration(float duration);

protected:
    float duration_ = 0.0f;
};

}  // namespace engine
