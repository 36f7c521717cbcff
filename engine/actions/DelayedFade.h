#pragma once
// Waits, then changes the target's opacity to an absolute value, plain or eased in (t^rate): what
// Sequence::create(DelayTime::create(delay), FadeTo::create(duration, opacity)) does, with the
// fade wrapped in EaseIn::create(..., rate) for the eased form, in one action. Boards start and
// end with thousands of such fades, and this form steps each with one call instead of three.
//
// Every step makes the same sums, comparisons and roundings as that sequence makes, so both show
// the same opacity frame by frame: the fade takes its start opacity in the step that reaches it,
// and while the delay runs, steps of a steady frame time rest with the action manager as the
// sequence's do (see Action::takeRestingSteps).
#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayedFades;

class DelayedFade final : public ActionInterval {
public:
    static DelayedFade* create(float delay, float duration, uint8_t opacity);
    static DelayedFade* createEasedIn(float delay, float duration, uint8_t opacity, float rate);

    DelayedFade* clone() const override;
    // Rescales the delay and the fade in proportion; a fade in a group keeps its times.
    void setDuration(float duration) override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool stepIsDone(float dt) override;
    void catchUp(uint32_t steps, float dt) override;
    void update(float t) override;

    float getDelay() const { return delay_; }
    float getFadeDuration() const { return fade_; }

    // The opacity the fade shows at progress 0 to 1 (eased when the fade is).
    uint8_t opacityAt(float progress) const;

private:
    friend class DelayedFades;

    // Where the time stands: before the first step, in the delay, in the fade; Over once stopped.
    enum class Phase : uint8_t { Unstarted, Waiting, Fading, Over };

    DelayedFade() = default;
    void init(float delay, float duration, uint8_t opacity, bool eased, float rate);
    void computeTotal();
    void stepBy(float dt);
    void updateAt(float t);
    // Shows the opacity at that progress: on the target, or through the group the fade is in.
    void fadeTo(float progress);
    uint8_t startOpacity() const;
    uint32_t waitingStepsAhead(float dt) const;

    // For a group, whose fades run on its clock: whether the fade has ended once `elapsed` seconds
    // have run, the progress a step to that time hands to update(), and the fade's progress then.
    bool endsBy(double elapsed) const { return elapsed >= duration_ - kTimeEpsilon; }
    float timeAt(double elapsed) const {
        return endsBy(elapsed) ? 1.0f : static_cast<float>(elapsed / duration_);
    }
    float fadeProgressAt(double elapsed) const;
    // Whether its change is under way, and would show every step.
    bool isRunning() const { return phase_ == Phase::Fading && fade_ > 0.0f; }
    bool isWaiting() const { return phase_ == Phase::Unstarted || phase_ == Phase::Waiting; }

    float delay_ = 0.0f;
    float fade_ = 0.0f;
    double total_ = 0.0;
    double fadeFrom_ = 0.0;  // the time the fade starts at, less kTimeEpsilon
    float rate_ = 1.0f;
    float lastDt_ = -1.0f;  // the frame time of the last step
    bool eased_ = false;
    Phase phase_ = Phase::Unstarted;
    uint8_t toOpacity_ = 255;
    uint8_t fromOpacity_ = 255;
    DelayedFades* group_ = nullptr;  // the group that steps it, if any
};

}  // namespace engine
