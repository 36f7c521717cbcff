#pragma once
// Runs an interval action again and again until stopped; time left over at the end of a run
// goes to the next. An action of zero length runs once per step.
#include "engine/actions/ActionInterval.h"

namespace engine {

class RepeatForever final : public Action {
public:
    // Null (with a log line) when the action is null.
    static RepeatForever* create(ActionInterval* action);

    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool stepIsDone(float dt) override;
    // The inner action's held steps.
    void catchUp(uint32_t steps, float dt) override;

    ActionInterval* getInnerAction() const { return inner_; }

private:
    RepeatForever() = default;
    bool initWithAction(ActionInterval* action);
    void stepBy(float dt);

    ActionInterval* inner_ = nullptr;  // retained
    bool innerRunning_ = false;
    unsigned run_ = 0;  // bumped by every start and stop
};

}  // namespace engine
