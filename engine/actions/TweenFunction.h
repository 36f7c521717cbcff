#pragma once
// The easing curves as plain functions of progress t in [0, 1]: each maps 0 to 0 and 1 to 1.
// The easing actions wrap them; layout timelines use them for keyframe easings.
#include <algorithm>
#include <cmath>

namespace engine::tweenfunc {

// A progress beyond [0, 1] (a nested overshooting easing) must not turn a fractional power
// into NaN. The result is exactly std::pow's: easings that run in step (a row of pieces fading
// in with the same delay) ask for the same power many times a frame, and the latest answers are
// kept, keyed by the exact bits of base and exponent.
float powOfProgress(float base, float exponent);

inline float easeIn(float t, float rate) { return powOfProgress(t, rate); }          // t^rate
inline float easeOut(float t, float rate) { return powOfProgress(t, 1.0f / rate); }  // t^(1/rate)
// (2t)^rate / 2, then mirrored
inline float easeInOut(float t, float rate) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * powOfProgress(t, rate);
    return 1.0f - 0.5f * powOfProgress(2.0f - t, rate);
}

// Overshoot 1.70158 (in and out), 1.70158 * 1.525 (in-out).
float backEaseIn(float t);
float backEaseOut(float t);
float backEaseInOut(float t);

float sineEaseIn(float t);
float sineEaseOut(float t);
float sineEaseInOut(float t);

float expoEaseIn(float t);
float expoEaseOut(float t);
float expoEaseInOut(float t);

// period: the length of one oscillation in units of t (usually 0.3; 0.45 for in-out).
float elasticEaseIn(float t, float period);
float elasticEaseOut(float t, float period);
float elasticEaseInOut(float t, float period);

float bounceEaseIn(float t);
float bounceEaseOut(float t);
float bounceEaseInOut(float t);

// One coordinate of the cubic Bezier curve through a (start), b, c (controls) and d (end).
float bezierat(float a, float b, float c, float d, float t);

}  // namespace engine::tweenfunc
