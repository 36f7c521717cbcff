#pragma once
// The track of one built-in property of a layout timeline, played straight from its keyframes.
// It holds the parts the sequence form of the track has (see TimelineTrackBuilder): a wait up to
// the first keyframe, the first value set there, then per pair of keyframes either a tween shaped
// by the earlier keyframe's easing or a wait and a jump. Each part starts, runs and ends at the
// same times and with the same sums as in that sequence, and sets the node as its action would
// (a tween takes its start value from the node when it starts), without an action per part.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/TimelineProperties.h"

namespace engine {

class KeyframeTrack final : public ActionInterval {
public:
    // Autoreleased; null when the animator is not a built-in one or there are no keyframes.
    static KeyframeTrack* create(const TimelinePropertyAnimator& animator, const std::vector<LayoutKeyframe>& keyframes);

    KeyframeTrack* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { updateTo(t); }
    // The same without a virtual call: a timeline's action drives its keyframe tracks this way.
    // Most steps fall inside the running part (a tween or a wait), where partAt() would find it
    // again.
    void updateTo(float t) {
        const double now = t == 1.0f ? total_ : t * total_;
        if (currentRunning_ && now >= runningFrom_ && now < runningUntil_ && target_) [[likely]] {
            if (runningTween_ == nullptr) return;
            double progress = 1.0;
            if (!(t == 1.0f && runningLast_))
                progress = std::min(std::max((now - runningStart_) / runningLength_, double{runningFloor_}),
                                    double{runningCeiling_});
            tween(*runningTween_, static_cast<float>(progress));
            return;
        }
        updateOtherPart(t, now);
    }

    size_t getPartCount() const { return count_; }

private:
    enum class PartKind : uint8_t { Wait, Set, Tween };
    // A value of the property: x, y of a position or scale; the angle; the opacity; the colour's
    // channels (bytes held exactly); visibility as 0 or 1.
    struct Value {
        float a = 0;
        float b = 0;
        float c = 0;
    };
    struct Part {
        double start = 0;  // the sum of the durations before it
        float duration = 0;
        PartKind kind = PartKind::Wait;
        LayoutEasing easing;  // of a tween
        Value value;          // set, or reached at the tween's end
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);
    static constexpr size_t kInlineParts = 6;

    explicit KeyframeTrack(TimelineBuiltIn property) : property_(property) {}
    void reserve(size_t parts);
    void add(PartKind kind, float duration, const Value& value, const LayoutEasing& easing);
    Value valueOf(const json11::Json& json) const;

    size_t partAt(double now) const;
    void startPart(size_t index);
    bool finishPart(size_t index, unsigned run);
    void updatePart(size_t found, float t, double now, bool justStarted);
    void updateOtherPart(float t, double now);
    void apply(const Part& part, float progress);
    void set(const Value& value);
    void tween(const Part& part, float progress);

    // What a step inside the running part reads comes first, next to the base's time: with it the
    // step touches the first two cache lines of the track only (and the tween's part).
    TimelineBuiltIn property_;
    bool currentRunning_ = false;
    bool runningLast_ = false;
    double total_ = 0.0;
    // While a part runs, the times at which partAt() still finds it: from runningFrom_ on and
    // before runningUntil_ (none for an instant), and what updatePart() reads of it; for a tween,
    // the node's value when it started (the angle's turn in c).
    double runningFrom_ = 0.0;
    double runningUntil_ = 0.0;
    double runningStart_ = 0.0;
    double runningLength_ = 0.0;
    const Part* runningTween_ = nullptr;
    Value from_;
    // The bounds of its progress: 0, 1 or an infinity, exact as floats.
    float runningFloor_ = 0.0f;
    float runningCeiling_ = 0.0f;
    unsigned run_ = 0;  // bumped by every start and stop
    size_t current_ = kNone;

    Part* parts_ = inlineParts_;
    size_t count_ = 0;
    std::unique_ptr<Part[]> heapParts_;
    Part inlineParts_[kInlineParts];
};

}  // namespace engine
