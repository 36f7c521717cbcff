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
// not start with the others. A fade that waits through its delay rests within the group as it
// would with the action manager (its steps held back and counted in at once before it next
// steps), and while every fade rests the group rests with its manager for the fewest steps left.
#include <cstddef>
#include <cstdint>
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

    DelayedFades() = default;
    // What a fade of the group shows at that progress, and what a fade that starts now reads.
    void noteFade(const DelayedFade* fade, float progress);
    // The fade runs and has counted its time: it shows the progress that time gives.
    void noteStepOf(const DelayedFade* fade) {
        latest_ = fade;
        latestFromSteps_ = true;
        wrote_ = true;
    }
    uint8_t currentOpacity();
    void beginWrites();
    void endWrites();

    // A fade and the steps held back from it, as the action manager holds them.
    struct Entry {
        DelayedFade* fade = nullptr;  // retained; null once done
        uint32_t resting = 0;  // steps still to hold back while the frame time stays restDt
        uint32_t held = 0;     // steps held back, owed to the fade
        float restDt = 0.0f;
    };

    bool stepEntry(Entry& entry, float dt);
    std::span<Entry> entries() const { return {entries_, count_}; }

    // Most groups are a border piece's, which meets up to four cells: those fades live in the
    // group itself.
    static constexpr size_t kInlineEntries = 4;
    Entry inlineEntries_[kInlineEntries];
    std::unique_ptr<Entry[]> heapEntries_;
    Entry* entries_ = inlineEntries_;
    size_t count_ = 0;
    size_t capacity_ = kInlineEntries;
    size_t live_ = 0;
    bool stepped_ = false;
    // Within a step: the opacity so far, the fade whose progress is not worked out yet.
    uint8_t opacity_ = 255;
    bool wrote_ = false;
    const DelayedFade* latest_ = nullptr;
    float latestProgress_ = 0.0f;
    bool latestFromSteps_ = false;  // its progress comes from its time
};

}  // namespace engine
