#pragma once
// Runs actions one after the other. Time left over when one ends in the middle of a frame goes
// to the next, and an instant between two interval actions runs when the sequence passes its
// point in time, so the whole lasts exactly the sum of its parts.
//
// Null entries are skipped (a null-terminated argument list reads as usual). When a part's
// callback stops or restarts the sequence (removing the target, say) the sequence returns at
// once and starts nothing more.
//
// While its running part only waits (a DelayTime), the steps that stay inside that part change
// nothing but the time: after two steps of the same frame time the sequence asks its action
// manager to hold them back (see Action::takeRestingSteps) and later counts them in at once.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Sequence final : public ActionInterval {
public:
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        if constexpr (sizeof...(Actions) == 0) {
            return create(std::span<FiniteTimeAction* const>());
        } else {
            FiniteTimeAction* const list[] = {actions...};
            return create(std::span<FiniteTimeAction* const>(list));
        }
    }
    static Sequence* create(std::span<FiniteTimeAction* const> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    ~Sequence() override;

    Sequence* clone() const override;
    // Null when a part has no reverse.
    Sequence* reverse() const override;
    // Rescales every part in proportion.
    void setDuration(float duration) override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool stepIsDone(float dt) override;
    void catchUp(uint32_t steps, float dt) override;
    void update(float t) override;

    std::span<FiniteTimeAction* const> getActions() const { return {actions_, count_}; }

private:
    Sequence() = default;
    bool init(std::span<FiniteTimeAction* const> actions);

    static constexpr size_t kNone = static_cast<size_t>(-1);
    // Most sequences have a few parts: those live in the action itself.
    static constexpr size_t kInlineParts = 4;

    void computeOffsets();
    size_t partAt(double now) const;
    void startPart(size_t index);
    void noteRunningSpan();
    // Ends the running part on its end value; false when that stopped the sequence.
    bool finishPart(size_t index, unsigned run);
    void updatePart(size_t found, float t, double now, bool justStarted);
    void updateRunningPart(float t, double now);
    void updateOtherPart(float t, double now);
    void stepBy(float dt);
    void updateAt(float t);
    bool staysWaitingAt(double elapsed) const;
    uint32_t waitingStepsAhead(float dt) const;

    // What a step within the running part reads comes first, next to the base's time: while a part
    // runs, the times at which partAt() still finds it (from runningFrom_ on and before
    // runningUntil_, the same sums partAt() compares with; none for an instant), and what
    // updatePart() reads.
    double total_ = 0.0;
    double runningFrom_ = 0.0;
    double runningUntil_ = 0.0;
    double runningStart_ = 0.0;
    double runningLength_ = 0.0;  // the part's duration
    double runningFloor_ = 0.0;   // the bounds of its progress
    double runningCeiling_ = 0.0;
    FiniteTimeAction* runningPart_ = nullptr;
    float lastDt_ = -1.0f;  // the frame time of the last step
    bool runningLast_ = false;
    bool runningWaits_ = false;  // the running part is a DelayTime
    bool currentRunning_ = false;
    size_t current_ = kNone;
    size_t count_ = 0;
    FiniteTimeAction** actions_ = inlineActions_;  // retained
    double* starts_ = inlineStarts_;               // start time of each part
    FiniteTimeAction* inlineActions_[kInlineParts] = {};
    double inlineStarts_[kInlineParts] = {};
    std::unique_ptr<FiniteTimeAction*[]> heapActions_;
    std::unique_ptr<double[]> heapStarts_;
    unsigned run_ = 0;  // bumped by every start and stop
};

}  // namespace engine
