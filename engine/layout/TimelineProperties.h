#pragma once
// How each keyframed property of a layout timeline reaches a node. The engine knows "position",
// "scale", "rotation", "opacity", "color", "visible" and "displayFrame"; the game registers its
// own (the frame-action sprite's "frameIndex"). Values are the keyframe values as written in the
// layout file (see FORMAT.md).
#include <cstdint>
#include <functional>
#include <string>

#include "json/Json.h"

namespace engine {

class ActionInterval;
class Node;

// The properties the engine animates itself; a registered animator is none of them, even under a
// built-in name.
enum class TimelineBuiltIn : uint8_t { None, Position, Scale, Rotation, Opacity, Color, Visible };

struct TimelinePropertyAnimator {
    // Sets the value at once.
    std::function<void(Node* node, const json11::Json& value)> set;
    // An autoreleased action that changes the value from `from` to `to` over the duration;
    // unset for properties that only jump from one keyframe to the next.
    std::function<ActionInterval*(const json11::Json& from, const json11::Json& to, float duration)> tween;
    // Set by the built-in animators only: their tracks play without an action per keyframe.
    TimelineBuiltIn builtIn = TimelineBuiltIn::None;
};

class TimelineProperties {
public:
    // Replaces any animator of that name, built-in ones included.
    static void registerAnimator(const std::string& property, TimelinePropertyAnimator animator);
    // Null for a property nobody registered.
    static const TimelinePropertyAnimator* find(const std::string& property);
    // Back to the built-in animators only (tests).
    static void reset();
    // Moves on whenever a property gains or loses its animator or its setter, and on every reset:
    // which animators find() gives, and where, may then have changed. An animator replaced by
    // another with a setter keeps its address.
    static uint64_t generation();
    // Moves on at every registration and reset: an animator replaced in place moves it too.
    static uint64_t revision();

    // The built-in animator of "displayFrame", which needs the sprite classes.
    static TimelinePropertyAnimator displayFrameAnimator();
};

}  // namespace engine
