#pragma once
// Interpolation between a start and an end value that lands exactly on the end at t = 1
// (start + (end - start) * 1 can miss it by a rounding step).
#include <algorithm>
#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine::interpolation {

inline float lerp(float start, float end, float t) {
    return t == 1.0f ? end : start + (end - start) * t;
}

inline Vec2 lerp(const Vec2& start, const Vec2& end, float t) {
    return Vec2{lerp(start.x, end.x, t), lerp(start.y, end.y, t)};
}

// A colour or opacity channel; out-of-range values (overshooting easings) are clamped,
// fractions are dropped.
inline uint8_t lerpByte(float start, float end, float t) {
    return static_cast<uint8_t>(std::clamp(lerp(start, end, t), 0.0f, 255.0f));
}

}  // namespace engine::interpolation
