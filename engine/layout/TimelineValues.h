#pragma once
// How the keyframe values of the built-in timeline properties read (see FORMAT.md): numbers as
// floats, bytes (opacity, colour channels) as the integer's low byte, a position as [x, y].
#include <cstdint>

#include "engine/base/Geometry.h"
#include "json/Json.h"

namespace engine::timelinevalues {

inline float number(const json11::Json& value) { return static_cast<float>(value.number_value()); }

inline Vec2 vec2(const json11::Json& value) { return Vec2(number(value[0]), number(value[1])); }

inline uint8_t byte(const json11::Json& value) { return static_cast<uint8_t>(value.int_value()); }

inline Color3B color(const json11::Json& value) { return Color3B(byte(value[0]), byte(value[1]), byte(value[2])); }

}  // namespace engine::timelinevalues
