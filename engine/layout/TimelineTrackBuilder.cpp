/*
 * Builds a track in one of two forms. The build() that takes a name looks up the animator and
 * always goes to buildSequence(); the one that takes an animator tries a KeyframeTrack first and
 * falls back to buildSequence(). There each pair of keyframes becomes either a tween wrapped by
 * ease() or a wait followed by a set, and the steps are joined into one Sequence.
 */
#include "engine/layout/TimelineTrackBuilder.h"

#include <optional>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/KeyframeTrack.h"
#include "engine/layout/TimelineProperties.h"
#include "engine/layout/TimelineSetProperty.h"

namespace engine {

ActionInterval* TimelineTrackBuilder::ease(ActionInterval* action, const LayoutEasing& easing) {
    const float p = easing.parameter;
    switch (easing.type) {
    // buildSequence() makes no tween for an instant keyframe, so this case matters only to other
    // callers of ease().
    case LayoutEasingType::Instant:
    case LayoutEasingType::Linear:
        return action;
    case LayoutEasingType::In: return EaseIn::create(action, p);
    case LayoutEasingType::Out: return EaseOut::create(action, p);
    case LayoutEasingType::InOut: return EaseInOut::create(action, p);
    case LayoutEasingType::SineIn: return EaseSineIn::create(action);
    case LayoutEasingType::SineOut: return EaseSineOut::create(action);
    case LayoutEasingType::SineInOut: return EaseSineInOut::create(action);
    case LayoutEasingType::ExponentialIn: return EaseExponentialIn::create(action);
    case LayoutEasingType::ExponentialOut: return EaseExponentialOut::create(action);
    case LayoutEasingType::ExponentialInOut: return EaseExponentialInOut::create(action);
    case LayoutEasingType::BackIn: return EaseBackIn::create(action);
    case LayoutEasingType::BackOut: return EaseBackOut::create(action);
    case LayoutEasingType::BackInOut: return EaseBackInOut::create(action);
    case LayoutEasingType::BounceIn: return EaseBounceIn::create(action);
    case LayoutEasingType::BounceOut: return EaseBounceOut::create(action);
    case LayoutEasingType::BounceInOut: return EaseBounceInOut::create(action);
    case LayoutEasingType::ElasticIn: return EaseElasticIn::create(action, p);
    case LayoutEasingType::ElasticOut: return EaseElasticOut::create(action, p);
    case LayoutEasingType::ElasticInOut: return EaseElasticInOut::create(action, p);
    }
    return action;
}

ActionInterval* TimelineTrackBuilder::build(const std::string& property, const std::vector<LayoutKeyframe>& keyframes,
                                            const Vec2& positionOffset) {
    const TimelinePropertyAnimator* animator = TimelineProperties::find(property);
    if (animator == nullptr) {
        Log::format(LogLevel::Warning, "layout", "no animator for the timeline property \"%s\"", property.c_str());
        return nullptr;
    }
    // The offset is dropped for names other than "position", since buildSequence() would add it to
    // any value as if that were an [x, y] pair.
    return buildSequence(*animator, keyframes, property == "position" ? positionOffset : Vec2::ZERO);
}

ActionInterval* TimelineTrackBuilder::build(const TimelinePropertyAnimator& animator,
                                            const std::vector<LayoutKeyframe>& keyframes, const Vec2& offset) {
    // KeyframeTrack::create() is given no offset, so a moved track has to take the sequence form.
    if (offset == Vec2::ZERO)
        if (KeyframeTrack* track = KeyframeTrack::create(animator, keyframes)) return track;
    return buildSequence(animator, keyframes, offset);
}

ActionInterval* TimelineTrackBuilder::buildSequence(const TimelinePropertyAnimator& animator,
                                                    const std::vector<LayoutKeyframe>& keyframes, const Vec2& offset) {
    // The code below reads the first keyframe without a further check.
    if (keyframes.empty()) return nullptr;
    const bool moved = offset != Vec2::ZERO;
    // The moved values of the keyframe pair at hand, by keyframe parity (made only when moved).
    std::optional<json11::Json> movedValues[2];
    // Returns a reference either into the keyframes or into one of two slots. Neighbouring indices
    // use different slots, so the values of a pair stay valid together; index 2 overwrites the
    // slot of index 0. With offset (10, 5), [1, 2] becomes [11, 7].
    auto valueAt = [&](size_t index) -> const json11::Json& {
        const json11::Json& value = keyframes[index].value;
        if (!moved) return value;
        return movedValues[index % 2].emplace(
            json11::Json::array{value[0].number_value() + offset.x, value[1].number_value() + offset.y});
    };

    // At most a wait and a set before the first keyframe and two steps per later one.
    constexpr size_t kInlineSteps = 16;
    // The bound is 2 + 2 * (n - 1) = 2n: 8 keyframes fit the 16 inline steps, while 9 need 18 and
    // go to the heap.
    const size_t mostSteps = 2 * keyframes.size();
    FiniteTimeAction* inlineSteps[kInlineSteps];
    std::vector<FiniteTimeAction*> heapSteps(mostSteps > kInlineSteps ? mostSteps : 0);
    FiniteTimeAction** steps = mostSteps > kInlineSteps ? heapSteps.data() : inlineSteps;
    size_t count = 0;

    // Keyframe times count from the start of the timeline, so a first keyframe at 0 needs no wait.
    if (keyframes.front().time > 0) steps[count++] = DelayTime::create(keyframes.front().time);
    const json11::Json* value = &valueAt(0);
    steps[count++] = TimelineSetProperty::create(animator.set, *value);

    // Keyframes at 0.5, 1.0 and 1.0 with a tween and linear easing give a wait of 0.5, a set, a
    // tween of 0.5 and a set.
    for (size_t i = 0; i + 1 < keyframes.size(); ++i) {
        const LayoutKeyframe& from = keyframes[i];
        const LayoutKeyframe& to = keyframes[i + 1];
        float duration = to.time - from.time;
        const json11::Json* next = &valueAt(i + 1);
        ActionInterval* tween = nullptr;
        // Two keyframes at the same time leave nothing to tween over, so the later value is simply
        // set.
        if (animator.tween && from.easing.type != LayoutEasingType::Instant && duration > 0)
            tween = animator.tween(*value, *next, duration);
        if (tween != nullptr) {
            steps[count++] = ease(tween, from.easing);
        } else {
            // Also taken when the animator's tween returned null; the wait keeps the later steps
            // on time.
            if (duration > 0) steps[count++] = DelayTime::create(duration);
            steps[count++] = TimelineSetProperty::create(animator.set, *next);
        }
        value = next;
    }
    return Sequence::create(std::span<FiniteTimeAction* const>(steps, count));
}

}  // namespace engine
