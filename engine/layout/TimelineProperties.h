#pragma once
// How each keyframed property of a layout timeline reaches a node. The engine knows "position",
// "scale", "rotation", "opacity", "color", "visible" and "displayFrame"; the game registers its
// own (the frame-action sprite's "frameIndex"). Values are the keyframe values as written in the
// layout file (see FORMAT.md).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "json/Json.h"

namespace engine {

class ActionInterval;
class Node;

// A keyframe value read into the plain fields its property's setter takes.
struct TimelineDecodedValue {
    float x = 0;
    float y = 0;
    Color3B color;
    uint8_t byte = 0;
    bool flag = false;
};

struct TimelinePropertyAnimator {
    // Sets the value at once.
    std::function<void(Node* node, const json11::Json& value)> set;
    // An autoreleased action that changes the value from `from` to `to` over the duration;
    // unset for properties that only jump from one keyframe to the next.
    std::function<ActionInterval*(const json11::Json& from, const json11::Json& to, float duration)> tween;
    // Optional, together: a value read once by `decode` and given to `setDecoded` sets what `set`
    // sets with the value itself (a value set again and again need not be read each time).
    TimelineDecodedValue (*decode)(const json11::Json& value) = nullptr;
    void (*setDecoded)(Node* node, const TimelineDecodedValue& value) = nullptr;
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
