#pragma once
// Several delayed fades of one target in one action: they step in the order they were added, as
// that many DelayedFade actions added one after the other would (when the target runs nothing
// between them), and the group writes the target's opacity once a step. A board's border piece
// shared by four cells gets four overlapping fades; the board's background gets one per cell.
//
// Within a step, separate fades would each write the opacity in turn, and only the last write
// stays; a fade that starts in that step reads the write of the fades before it. The group keeps
// the latest fade's progress and works out its opacity only when a starting fade reads it and at
// the end of the step, so every fade starts from the value it would have read and the target ends
// each step on the value the last one would have left.
//
// Fades join only before the group's first step (add answers false afterwards): a later one would
// not start with the others. So every fade of the group has run as long as the group: they share
// the group's clock, and a step looks at each fade only when one starts or ends in it. In the
// other steps the last fade under way sets the opacity alone, and when none is under way the
// group rests with its manager until the next start or end.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayedFade;

class DelayedFades final : public ActionInterval {
public:
    static DelayedFades* create();
    ~DelayedFades() override;

    // Retains the fade, which is stepped from now on by the group alone; false (the fade not
    // taken) once the group has stepped, or for a null fade or one that runs elsewhere.
    bool add(DelayedFade* fade);
    bool canAdd() const { return !stepped_; }
    // Room for that many fades in all.
    void reserve(size_t fades);
    size_t getFadeCount() const { return count_; }

    // A copy of every fade, in a new group.
    DelayedFades* clone() const override;
    // The fades keep their times: a warning.
    void setDuration(float duration) override;

    bool isDone() const override { return live_ == 0; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool stepIsDone(float dt) override;
    void catchUp(uint32_t steps, float dt) override;
    // Each fade follows the same progress.
    void update(float t) override;

private:
    friend class DelayedFade;

    static constexpr double kNever = std::numeric_limits<double>::infinity();
    // A step's time as a fade reads it (the progress rounded to a float, times the fade's length)
    // lies within a few parts in 10^7 above the clock: a fade cannot start before the clock is
    // this close to its start.
    static constexpr double kStartSlack = 1e-6;

    DelayedFades() = default;
    // What a fade of the group shows at that progress, and what a fade that starts now reads.
    void noteFade(const DelayedFade* fade, float progress);
    // The fade is under way: it shows the progress of the group's time.
    void noteRunning(const DelayedFade* fade) {
        latest_ = fade;
        latestFromClock_ = true;
        wrote_ = true;
    }
    uint8_t currentOpacity();
    void beginWrites();
    void endWrites();

    // Steps every fade to the group's time; the ones that end leave.
    void stepEach();
    // Where the fades left stand: the next start and end, the last fade under way.
    void planAhead();
    void noteLiveFade(const DelayedFade* fade);
    // Whether a fade may start or end once the clock reads `elapsed`.
    bool mayChangeAt(double elapsed) const;
    static bool mayStartAt(double startFrom, double elapsed) { return elapsed * (1.0 + kStartSlack) >= startFrom; }
    uint32_t quietStepsAhead(float dt) const;

    std::span<DelayedFade* const> fades() const { return {fades_, count_}; }

    // What a step in which no fade starts or ends reads comes first, next to the base's time: with
    // it the step touches the first two cache lines of the group only.
    bool stepped_ = false;
    // Within a step: the opacity so far, the fade whose progress is not worked out yet.
    uint8_t opacity_ = 255;
    bool wrote_ = false;
    bool latestFromClock_ = false;  // its progress comes from the group's time
    float latestProgress_ = 0.0f;
    const DelayedFade* latest_ = nullptr;
    // Ahead on the clock: the earliest time a waiting fade may start from (a start time less
    // kTimeEpsilon), the earliest end, and the last fade in order whose change is under way.
    double nextStartFrom_ = kNever;
    double nextEnd_ = kNever;
    const DelayedFade* lastRunning_ = nullptr;
    size_t live_ = 0;

    // Most groups are a border piece's, which meets up to four cells: those fades live in the
    // group itself. A fade's slot turns null once it is done.
    static constexpr size_t kInlineFades = 4;
    DelayedFade** fades_ = inlineFades_;
    size_t count_ = 0;
    size_t capacity_ = kInlineFades;
    std::unique_ptr<DelayedFade*[]> heapFades_;
    DelayedFade* inlineFades_[kInlineFades] = {};
};

}  // namespace engine
