#include "engine/actions/TweenFunction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tweenfunc {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
}  // namespace

float backEaseIn(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

float backEaseOut(float t) {
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

float backEaseInOut(float t) {
    t *= 2.0f;
    if (t < 1.0f) return t * t * ((kBackInOutOvershoot + 1.0f) * t - kBackInOutOvershoot) / 2.0f;
    t -= 2.0f;
    return t * t * ((kBackInOutOvershoot + 1.0f) * t + kBackInOutOvershoot) / 2.0f + 1.0f;
}

float sineEaseIn(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }

float sineEaseOut(float t) { return std::sin(t * kPi / 2.0f); }

float sineEaseInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }

float expoEaseIn(float t) { return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }

float expoEaseOut(float t) { return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }

float expoEaseInOut(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

float elasticEaseIn(float t, float period) {
    if (t == 0.0f || t == 1.0f) return t;
    const float shift = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kPi * 2.0f / period);
}

float elasticEaseOut(float t, float period) {
    if (t == 0.0f || t == 1.0f) return t;
    const float shift = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kPi * 2.0f / period) + 1.0f;
}

float elasticEaseInOut(float t, float period) {
    if (t == 0.0f || t == 1.0f) return t;
    const float shift = period / 4.0f;
    t = t * 2.0f - 1.0f;
    const float wave = std::sin((t - shift) * kPi * 2.0f / period);
    if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * wave;
    return 0.5f * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
}

float bounceEaseOut(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float bounceEaseIn(float t) { return 1.0f - bounceEaseOut(1.0f - t); }

float bounceEaseInOut(float t) {
    if (t < 0.5f) return bounceEaseIn(t * 2.0f) * 0.5f;
    return bounceEaseOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

float bezierat(float a, float b, float c, float d, float t) {
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}

}  // namespace engine::tweenfunc
