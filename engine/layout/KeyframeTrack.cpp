/*
 * Turns the keyframes of one built-in property into a row of waits, sets and tweens and plays them
 * onto the target node. create() lays the parts end to end in time. While playing, updateTo()
 * handles steps inside the running part, and the others go through updateOtherPart(), which finds
 * the part for the time, finishes those passed over and starts the new one. startPart() fills the
 * running fields that updateTo() depends on. Each start and stop changes run_, and the walk
 * compares it after setting the node to learn whether its play is still the current one.
 */
#include "engine/layout/KeyframeTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Interpolation.h"
#include "engine/actions/TweenFunction.h"
#include "engine/layout/TimelineValues.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The progress an easing action of that easing hands its inner action ("linear" has none).
inline float eased(const LayoutEasing& easing, float t) {
    // The ends come back as they are, so a tween begins and finishes on its exact values whatever
    // the curve computes there.
    if (easing.type == LayoutEasingType::Linear || t == 0.0f || t == 1.0f) return t;
    const float p = easing.parameter;
    switch (easing.type) {
    case LayoutEasingType::Instant:
    case LayoutEasingType::Linear: return t;
    case LayoutEasingType::In: return tweenfunc::easeIn(t, p);
    case LayoutEasingType::Out: return tweenfunc::easeOut(t, p);
    case LayoutEasingType::InOut: return tweenfunc::easeInOut(t, p);
    case LayoutEasingType::SineIn: return tweenfunc::sineEaseIn(t);
    case LayoutEasingType::SineOut: return tweenfunc::sineEaseOut(t);
    case LayoutEasingType::SineInOut: return tweenfunc::sineEaseInOut(t);
    case LayoutEasingType::ExponentialIn: return tweenfunc::expoEaseIn(t);
    case LayoutEasingType::ExponentialOut: return tweenfunc::expoEaseOut(t);
    case LayoutEasingType::ExponentialInOut: return tweenfunc::expoEaseInOut(t);
    case LayoutEasingType::BackIn: return tweenfunc::backEaseIn(t);
    case LayoutEasingType::BackOut: return tweenfunc::backEaseOut(t);
    case LayoutEasingType::BackInOut: return tweenfunc::backEaseInOut(t);
    case LayoutEasingType::BounceIn: return tweenfunc::bounceEaseIn(t);
    case LayoutEasingType::BounceOut: return tweenfunc::bounceEaseOut(t);
    case LayoutEasingType::BounceInOut: return tweenfunc::bounceEaseInOut(t);
    case LayoutEasingType::ElasticIn: return tweenfunc::elasticEaseIn(t, p);
    case LayoutEasingType::ElasticOut: return tweenfunc::elasticEaseOut(t, p);
    case LayoutEasingType::ElasticInOut: return tweenfunc::elasticEaseInOut(t, p);
    }
    return t;
}

}  // namespace

KeyframeTrack* KeyframeTrack::create(const TimelinePropertyAnimator& animator,
                                     const std::vector<LayoutKeyframe>& keyframes) {
    // Leaving here on an empty list also keeps keyframes.front() below valid.
    if (animator.builtIn == TimelineBuiltIn::None || keyframes.empty()) return nullptr;
    auto* track = new KeyframeTrack(animator.builtIn);
    // At most a wait and a set before the first keyframe and two parts per later one.
    track->reserve(2 * keyframes.size());
    const bool tweens = animator.builtIn != TimelineBuiltIn::Visible;
    // Keyframes at 0.5, 1.0 (with instant easing) and 1.5 become wait 0.5, set, tween 0.5, wait
    // 0.5, set: five parts with a total of 1.5.
    if (keyframes.front().time > 0) track->add(PartKind::Wait, keyframes.front().time, Value{}, LayoutEasing{});
    track->add(PartKind::Set, 0, track->valueOf(keyframes.front().value), LayoutEasing{});
    for (size_t i = 0; i + 1 < keyframes.size(); ++i) {
        const LayoutKeyframe& from = keyframes[i];
        const LayoutKeyframe& to = keyframes[i + 1];
        const float duration = to.time - from.time;
        const Value next = track->valueOf(to.value);
        // The earlier keyframe's easing shapes the pair. Visibility cannot be blended, and two
        // keyframes at the same time leave no length to divide by, so these jump as well.
        if (tweens && from.easing.type != LayoutEasingType::Instant && duration > 0) {
            track->add(PartKind::Tween, duration, next, from.easing);
        } else {
            if (duration > 0) track->add(PartKind::Wait, duration, Value{}, LayoutEasing{});
            track->add(PartKind::Set, 0, next, LayoutEasing{});
        }
    }
    track->autorelease();
    return track;
}

KeyframeTrack* KeyframeTrack::clone() const {
    auto* copy = new KeyframeTrack(property_);
    copy->reserve(count_);
    // The parts are added again instead of copying the members, because parts_ has to point into
    // the copy's own storage. The play position is not carried over.
    for (size_t i = 0; i < count_; ++i) copy->add(parts_[i].kind, parts_[i].duration, parts_[i].value, parts_[i].easing);
    copy->autorelease();
    return copy;
}

void KeyframeTrack::reserve(size_t parts) {
    // Must come before the first add(): parts already written to the inline array are not moved
    // over.
    if (parts <= kInlineParts) return;
    heapParts_ = std::make_unique<Part[]>(parts);
    parts_ = heapParts_.get();
}

void KeyframeTrack::add(PartKind kind, float duration, const Value& value, const LayoutEasing& easing) {
    // The sums and the clamp of a sequence's parts.
    duration = std::max(duration, 0.0f);
    // The start is the sum before this part, so it is taken before total_ grows: durations 0.5, 0
    // and 0.5 start at 0, 0.5 and 0.5. The slot has to be reserved beforehand.
    parts_[count_++] = Part{total_, duration, kind, easing, value};
    total_ += duration;
    duration_ = static_cast<float>(total_);
}

KeyframeTrack::Value KeyframeTrack::valueOf(const json11::Json& json) const {
    using namespace timelinevalues;
    switch (property_) {
    case TimelineBuiltIn::Position:
    case TimelineBuiltIn::Scale: return {number(json[0]), number(json[1])};
    case TimelineBuiltIn::Rotation: return {number(json)};
    case TimelineBuiltIn::Opacity: return {static_cast<float>(byte(json))};
    case TimelineBuiltIn::Color: {
        const Color3B c = color(json);
        return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
    }
    case TimelineBuiltIn::Visible: return {json.bool_value() ? 1.0f : 0.0f};
    case TimelineBuiltIn::None: break;
    }
    return {};
}

void KeyframeTrack::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // With no current part, the next update walks in from part 0, even when the track has played
    // before.
    current_ = kNone;
    currentRunning_ = false;
    ++run_;
}

void KeyframeTrack::stop() {
    // An updateOtherPart() further up the stack compares this number after setting the node and
    // leaves if it has changed.
    ++run_;
    currentRunning_ = false;
    ActionInterval::stop();
}

// The first part that is not over at time `now`, or the last part when all are; from the running
// part on when the part before it is over.
size_t KeyframeTrack::partAt(double now) const {
    size_t i = 0;
    if (current_ != kNone && current_ > 0) {
        const Part& before = parts_[current_ - 1];
        // Searching on from the running part is right only while the part before it is over; after
        // a step back the search begins at 0.
        if (!(now < before.start + before.duration - kTimeEpsilon)) i = current_;
    }
    for (; i + 1 < count_; ++i) {
        const double end = parts_[i].start + parts_[i].duration;
        // A part counts as over kTimeEpsilon early, so that rounding in t * total_ does not hold
        // it for one more step. With a wait to 0.5, a set at 0.5 and a tween to 1.0, time 0.75
        // finds the tween, index 2.
        if (now < end - kTimeEpsilon) return i;
    }
    // Needs count_ above 0, which updateOtherPart() checks first.
    return count_ - 1;
}

void KeyframeTrack::startPart(size_t index) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    current_ = index;
    currentRunning_ = true;
    const Part& part = parts_[index];
    const Part* before = index == 0 ? nullptr : &parts_[index - 1];
    // These bounds repeat the test of partAt(), epsilon included; if the two differed, updateTo()
    // could stay in a part that the search has already left.
    runningFrom_ = before == nullptr ? -kInfinity : before->start + before->duration - kTimeEpsilon;
    runningUntil_ = index + 1 == count_ ? kInfinity : part.start + part.duration - kTimeEpsilon;
    // No time reaches infinity, so an instant fails the range test in updateTo() and its zero
    // length is not divided by there.
    if (part.duration <= 0.0f) runningFrom_ = kInfinity;
    runningStart_ = part.start;
    runningLength_ = part.duration;
    runningFloor_ = static_cast<float>(index == 0 ? -kInfinity : 0.0);
    runningCeiling_ = static_cast<float>(index + 1 == count_ ? kInfinity : 1.0);
    runningLast_ = index + 1 == count_;
    runningTween_ = part.kind == PartKind::Tween ? &part : nullptr;
    if (runningTween_ == nullptr) return;
    switch (property_) {
    case TimelineBuiltIn::Position: from_ = {target_->getPosition().x, target_->getPosition().y}; break;
    case TimelineBuiltIn::Scale: from_ = {target_->getScaleX(), target_->getScaleY()}; break;
    case TimelineBuiltIn::Rotation: {
        // The short way round.
        const float start = target_->getRotation();
        // From 350 to 10 the difference is -340, which becomes a turn of 20; from 10 to 350 it is
        // 340 and becomes -20.
        float turn = std::fmod(part.value.a - start, 360.0f);
        if (turn > 180.0f) turn -= 360.0f;
        if (turn < -180.0f) turn += 360.0f;
        from_ = {start, 0, turn};
        break;
    }
    case TimelineBuiltIn::Opacity: from_ = {static_cast<float>(target_->getOpacity())}; break;
    case TimelineBuiltIn::Color: {
        const Color3B& c = target_->getColor();
        from_ = {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
        break;
    }
    case TimelineBuiltIn::Visible:
    case TimelineBuiltIn::None: break;
    }
}

bool KeyframeTrack::finishPart(size_t index, unsigned run) {
    apply(parts_[index], 1.0f);
    // If setting the node led to a stop or restart, currentRunning_ belongs to the new state of
    // the track and must not be cleared here.
    if (run != run_) return false;
    currentRunning_ = false;
    return true;
}

void KeyframeTrack::updateOtherPart(float t, double now) {
    if (count_ == 0 || !target_) return;
    const unsigned run = run_;
    const size_t found = partAt(now);
    bool justStarted = false;
    if (current_ == kNone || found > current_) {
        // Finish the running part and pass through every part in between.
        if (current_ != kNone && currentRunning_ && !finishPart(current_, run)) return;
        // Passed parts are started and finished in order, since a tween takes its start value from
        // what the part before left on the node. Going from part 0 to part 3 ends 0, plays 1 and 2
        // whole and then starts 3.
        for (size_t i = current_ == kNone ? 0 : current_ + 1; i < found; ++i) {
            startPart(i);
            if (!finishPart(i, run)) return;
        }
        startPart(found);
        justStarted = true;
    } else if (found < current_) {
        // Stepping back: rewind the running part, restart the earlier.
        if (currentRunning_) {
            // Progress 0 puts a tween's start value back on the node before the earlier part reads
            // its own; parts between the two are not rewound.
            apply(parts_[current_], 0.0f);
            if (run != run_) return;
            currentRunning_ = false;
        }
        startPart(found);
        justStarted = true;
    }
    updatePart(found, t, now, justStarted);
}

void KeyframeTrack::updatePart(size_t found, float t, double now, bool justStarted) {
    const Part& part = parts_[found];
    if (part.duration <= 0.0f) {
        if (justStarted) apply(part, 1.0f);  // an instant runs once
        return;
    }
    // Only the first part sees progress below 0 and only the last above 1 (overshooting easings).
    const bool last = found + 1 == count_;
    double progress = 1.0;
    // At t = 1 the last part takes exactly 1 instead of a quotient that rounding could leave just
    // short. Otherwise a tween from 0.5 to 1.0 at time 0.75 gives (0.75 - 0.5) / 0.5 = 0.5.
    if (!last || t != 1.0f) {
        progress = (now - part.start) / part.duration;
        if (found > 0) progress = std::max(progress, 0.0);
        if (!last) progress = std::min(progress, 1.0);
    }
    apply(part, static_cast<float>(progress));
}

void KeyframeTrack::apply(const Part& part, float progress) {
    switch (part.kind) {
    case PartKind::Wait: return;
    // A set writes its full value whatever the progress.
    case PartKind::Set: set(part.value); return;
    case PartKind::Tween: tween(part, progress); return;
    }
}

void KeyframeTrack::set(const Value& value) {
    switch (property_) {
    case TimelineBuiltIn::Position: target_->setPosition(Vec2(value.a, value.b)); break;
    case TimelineBuiltIn::Scale: target_->setScale(value.a, value.b); break;
    case TimelineBuiltIn::Rotation: target_->setRotation(value.a); break;
    // The cast drops no fraction: valueOf() made this float from a whole byte.
    case TimelineBuiltIn::Opacity: target_->setOpacity(static_cast<uint8_t>(value.a)); break;
    case TimelineBuiltIn::Color:
        target_->setColor(
            Color3B(static_cast<uint8_t>(value.a), static_cast<uint8_t>(value.b), static_cast<uint8_t>(value.c)));
        break;
    case TimelineBuiltIn::Visible: target_->setVisible(value.a != 0.0f); break;
    case TimelineBuiltIn::None: break;
    }
}

void KeyframeTrack::tween(const Part& part, float progress) {
    using interpolation::lerp;
    using interpolation::lerpByte;
    const Value& end = part.value;
    const float t = eased(part.easing, progress);
    switch (property_) {
    case TimelineBuiltIn::Position: target_->setPosition(lerp(Vec2(from_.a, from_.b), Vec2(end.a, end.b), t)); break;
    case TimelineBuiltIn::Scale:
        target_->setScaleX(lerp(from_.a, end.a, t));
        target_->setScaleY(lerp(from_.b, end.b, t));
        break;
    // At 1 the end angle itself is written: 350 with a turn of 20 would otherwise finish at 370
    // and not at 10.
    case TimelineBuiltIn::Rotation: target_->setRotation(t == 1.0f ? end.a : from_.a + from_.c * t); break;
    case TimelineBuiltIn::Opacity: target_->setOpacity(lerpByte(from_.a, end.a, t)); break;
    case TimelineBuiltIn::Color:
        target_->setColor(Color3B{lerpByte(from_.a, end.a, t), lerpByte(from_.b, end.b, t), lerpByte(from_.c, end.c, t)});
        break;
    case TimelineBuiltIn::Visible:
    case TimelineBuiltIn::None: break;
    }
}

}  // namespace engine
