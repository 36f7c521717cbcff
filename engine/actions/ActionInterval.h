#pragma once
// Base of every action that runs over a duration, and of the game's own interval actions.
// A subclass overrides startWithTarget (read its start values; call the base first), update(t)
// and, when it has to put something back, stop (call the base last).
//
// Timing: the first step after the start counts its whole frame time, so an action started
// between two frames has run exactly its duration after that many seconds of frames. The
// progress t handed to update is elapsed / duration clamped to [0, 1], and the last step hands
// exactly 1, so every action ends exactly on its end value. An action whose elapsed time is
// within kTimeEpsilon of its duration counts as finished: frame times are floats and 30 steps
// of 1/60 s must end a 0.5 s action.
#include <algorithm>

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    static constexpr double kTimeEpsilon = 1e-5;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    // Sets the duration (negative counts as 0); false when the action cannot be built.
    bool initWithDuration(float duration);

    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    // Seconds run since the start.
    float getElapsed() const { return static_cast<float>(elapsed_); }
    // True until the first step after the start.
    bool isFirstTick() const { return firstTick_; }

protected:
    // The time accounting of step: adds the frame time and answers the progress it reaches.
    float advance(float dt) {
        firstTick_ = false;
        elapsed_ += std::max(dt, 0.0f);
        done_ = elapsed_ >= duration_ - kTimeEpsilon;
        // Short of the end, 0 <= elapsed < duration: the quotient lies in [0, 1) (or is NaN).
        return done_ ? 1.0f : static_cast<float>(elapsed_ / duration_);
    }
    // The seconds run, as advance sums them.
    double elapsedTime() const { return elapsed_; }
    // Sets the time to where steps that end nothing left it: `elapsed` is what advance would have
    // summed (an action that was held back hands its steps over at once).
    void setElapsedOfSteps(double elapsed) {
        firstTick_ = false;
        elapsed_ = elapsed;
        done_ = elapsed_ >= duration_ - kTimeEpsilon;
    }
    // Counts steps that were held back, each of frame time dt, into the time with advance's sums.
    void countHeldSteps(uint32_t steps, float dt) {
        double elapsed = elapsed_;
        for (uint32_t i = 0; i < steps; ++i) elapsed += std::max(dt, 0.0f);
        setElapsedOfSteps(elapsed);
    }

private:
    double elapsed_ = 0.0;
    bool firstTick_ = true;
    bool done_ = false;
};

}  // namespace engine
