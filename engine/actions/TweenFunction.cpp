/*
 * Evaluates the easing curves as closed formulas whose only state is a small cache of powers.
 * powOfProgress looks in that cache and goes to rememberPower on a miss, while the expo and
 * elastic curves call std::pow directly.
 */
#include "engine/actions/TweenFunction.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine::tweenfunc {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// The powers asked for lately, one per place, the place found from the bits of base and
// exponent. Every entry holds a true answer from the start (0^0 = 1).
struct PowerAnswer {
    uint64_t key = 0;  // the bits of base (high half) and of exponent
    float power = 1.0f;
};
constexpr int kPowerAnswerBits = 6;
// 64 entries for each thread, so look-ups need no lock.
thread_local std::array<PowerAnswer, size_t{1} << kPowerAnswerBits> powerAnswers;

// Out of line: the look-up that finds its answer stays a leaf.
[[gnu::noinline]] float rememberPower(PowerAnswer& answer, uint64_t key, float base, float exponent) {
    answer = {key, std::pow(base, exponent)};
    return answer.power;
}

}  // namespace

float powOfProgress(float base, float exponent) {
    // Clamping comes before the key is built, so all bases below zero share the key of 0 for a
    // given exponent.
    base = std::max(base, 0.0f);
    const uint64_t key = uint64_t{std::bit_cast<uint32_t>(base)} << 32 | std::bit_cast<uint32_t>(exponent);
    // The top 6 bits of the product give a place from 0 to 63. Two keys can meet in one place, so
    // the whole key is compared and the newer power replaces the older.
    PowerAnswer& answer = powerAnswers[(key * 0x9E3779B97F4A7C15u) >> (64 - kPowerAnswerBits)];
    if (answer.key == key) [[likely]] return answer.power;
    return rememberPower(answer, key, base, exponent);
}

// Below zero until t is about 0.63 (1.70158 / 2.70158), which gives the pull back; at t = 1 the
// bracket is 2.70158 - 1.70158 = 1.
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

// The formula alone would give 2^-10, about 0.001, at t = 0, so the start is returned exactly.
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
    // The quarter-period shift puts the sine at -1 when t reaches its end, so the curve arrives at
    // 1. period is a divisor and must not be zero.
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
    // Progress becomes -1..1. At the middle t is 0 and the wave is -1, so both branches give 0.5
    // and the halves join.
    t = t * 2.0f - 1.0f;
    const float wave = std::sin((t - shift) * kPi * 2.0f / period);
    if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * wave;
    return 0.5f * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
}

float bounceEaseOut(float t) {
    // 7.5625 is 2.75 squared, so the first parabola reaches 1 at t = 1 / 2.75. Each later arc is
    // the same parabola moved along and raised, and begins and ends at 1.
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
