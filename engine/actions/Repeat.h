#pragma once
// Runs an action a number of times in a row; each run starts where the last one left the
// target, and time left over at the end of a run goes to the next.
#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    // Null (with a log line) when the action is null.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    // Rescales the repeated action in proportion.
    void setDuration(float duration) override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_; }
    unsigned int getTimes() const { return times_; }

protected:
    Repeat() = default;
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

private:
    bool runIsOver(unsigned int runIndex, double now, float t) const;
    void ensureInnerStarted();

    FiniteTimeAction* inner_ = nullptr;  // retained
    unsigned int times_ = 0;
    unsigned int completed_ = 0;
    bool innerRunning_ = false;
    unsigned run_ = 0;  // bumped by every start and stop
};

}  // namespace engine
