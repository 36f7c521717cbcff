#pragma once
// Turns the keyframes of one property into an action that plays them from time 0: a wait up to
// the first keyframe, the first value set there, then one step per pair of keyframes, shaped by
// the earlier keyframe's easing. A step whose easing is "instant", or whose property only jumps,
// holds its value and jumps at the next keyframe. The action lasts until the last keyframe.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/layout/LayoutDocument.h"

namespace engine {

class ActionInterval;
struct TimelinePropertyAnimator;

class TimelineTrackBuilder {
public:
    // Autoreleased; null when no animator knows the property (logged) or there are no keyframes.
    // Position values are moved by the offset. Always the sequence form: an action of its own.
    static ActionInterval* build(const std::string& property, const std::vector<LayoutKeyframe>& keyframes,
                                 const Vec2& positionOffset = Vec2::ZERO);
    // The same with the property's animator found; every value is moved by the offset (a
    // position's). The track of a built-in property without an offset plays straight from the
    // keyframes (a KeyframeTrack), which sets the node exactly as the sequence form would.
    static ActionInterval* build(const TimelinePropertyAnimator& animator, const std::vector<LayoutKeyframe>& keyframes,
                                 const Vec2& offset);
    // The sequence form of the track, with the property's animator found.
    static ActionInterval* buildSequence(const TimelinePropertyAnimator& animator,
                                         const std::vector<LayoutKeyframe>& keyframes, const Vec2& offset);
    // The action wrapped in the easing (the action itself for "linear").
    static ActionInterval* ease(ActionInterval* action, const LayoutEasing& easing);
};

}  // namespace engine
