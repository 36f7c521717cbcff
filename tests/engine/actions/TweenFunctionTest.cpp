/*
 * Checks the easing curves as plain functions of progress, without nodes or actions. Fixed samples
 * pin the shape of the curves, a second table pins their end points, and further tests cover
 * progress outside 0 to 1 and the Bezier sum. The power function that remembers earlier answers is
 * compared with std::pow bit by bit, since a stale or rounded answer would otherwise pass unseen.
 */
#include "engine/actions/TweenFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine::test {
namespace {

using namespace engine::tweenfunc;

// The name is only for the failure message. std::function lets plain curves and lambdas that fix a
// rate or period share one table.
struct Sample {
    std::string curve;
    std::function<float(float)> f;
    float t;
    float expected;
};

// Reference values worked out by hand from the standard curves.
TEST(TweenFunctionTest, CurvesFollowTheStandardFormulas) {
    // Some samples worked through: easeOut takes the root, 0.25^(1/2) = 0.5. The second half of
    // easeInOut is 1 - (2 * 0.25)^2 / 2 = 0.875. elasticOut at 0.1 is 2^-1 * sin(30 degrees) + 1 =
    // 1.25. The second bounce arc at 0.5 is 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625.
    const std::vector<Sample> samples = {
        {"easeIn rate 2", [](float t) { return easeIn(t, 2.0f); }, 0.5f, 0.25f},
        {"easeIn rate 3", [](float t) { return easeIn(t, 3.0f); }, 0.2f, 0.008f},
        {"easeIn rate 0.4", [](float t) { return easeIn(t, 0.4f); }, 0.5f, 0.757858283f},
        {"easeOut rate 2", [](float t) { return easeOut(t, 2.0f); }, 0.25f, 0.5f},
        {"easeInOut rate 2, first half", [](float t) { return easeInOut(t, 2.0f); }, 0.25f, 0.125f},
        {"easeInOut rate 2, second half", [](float t) { return easeInOut(t, 2.0f); }, 0.75f, 0.875f},
        {"easeInOut rate 1.8, first half", [](float t) { return easeInOut(t, 1.8f); }, 0.3f, 0.199361942f},
        {"easeInOut rate 1.8, second half", [](float t) { return easeInOut(t, 1.8f); }, 0.8f, 0.903910045f},
        {"easeInOut midpoint", [](float t) { return easeInOut(t, 2.5f); }, 0.5f, 0.5f},
        {"backIn dips below 0", backEaseIn, 0.3f, -0.08019954f},
        {"backOut", backEaseOut, 0.2f, 0.70580224f},
        {"backOut overshoots", backEaseOut, 0.5f, 1.0876975f},
        {"backOut", backEaseOut, 0.8f, 1.04645056f},
        {"backInOut", backEaseInOut, 0.25f, -0.0996818438f},
        {"backInOut", backEaseInOut, 0.75f, 1.0996818438f},
        {"sineIn", sineEaseIn, 0.25f, 0.0761204675f},
        {"sineOut", sineEaseOut, 0.25f, 0.3826834324f},
        {"sineInOut", sineEaseInOut, 0.25f, 0.1464466094f},
        {"expoIn", expoEaseIn, 0.5f, 0.03125f},
        {"expoOut", expoEaseOut, 0.5f, 0.96875f},
        {"elasticOut", [](float t) { return elasticEaseOut(t, 0.3f); }, 0.1f, 1.25f},
        {"elasticOut", [](float t) { return elasticEaseOut(t, 0.3f); }, 0.5f, 1.015625f},
        {"bounceOut first arc", bounceEaseOut, 0.2f, 0.3025f},
        {"bounceOut second arc", bounceEaseOut, 0.5f, 0.765625f},
        {"bounceOut third arc", bounceEaseOut, 0.8f, 0.94f},
        {"bounceOut last arc", bounceEaseOut, 0.95f, 0.98453125f},
        {"bounceIn mirrors bounceOut", bounceEaseIn, 0.05f, 1.0f - 0.98453125f},
    };
    // The tolerance is absolute and spans several float steps near 1 (about 1.2e-7 each), leaving
    // room for rounding in the math functions.
    for (const Sample& s : samples) EXPECT_NEAR(s.f(s.t), s.expected, 2e-6f) << s.curve << " at " << s.t;
}

TEST(TweenFunctionTest, EveryCurveMapsZeroToZeroAndOneToOne) {
    // The exponential curves need care at the ends: the bare power 2^(10 * (t - 1)) is still
    // 0.00098 at t = 0, far above the 1e-6 allowed here.
    const std::vector<std::pair<std::string, std::function<float(float)>>> curves = {
        {"easeIn", [](float t) { return easeIn(t, 1.8f); }},
        {"easeOut", [](float t) { return easeOut(t, 2.0f); }},
        {"easeInOut", [](float t) { return easeInOut(t, 2.5f); }},
        {"backIn", backEaseIn},
        {"backOut", backEaseOut},
        {"backInOut", backEaseInOut},
        {"sineIn", sineEaseIn},
        {"sineOut", sineEaseOut},
        {"sineInOut", sineEaseInOut},
        {"expoIn", expoEaseIn},
        {"expoOut", expoEaseOut},
        {"expoInOut", expoEaseInOut},
        {"elasticIn", [](float t) { return elasticEaseIn(t, 0.3f); }},
        {"elasticOut", [](float t) { return elasticEaseOut(t, 0.3f); }},
        {"elasticInOut", [](float t) { return elasticEaseInOut(t, 0.45f); }},
        {"bounceIn", bounceEaseIn},
        {"bounceOut", bounceEaseOut},
        {"bounceInOut", bounceEaseInOut},
    };
    for (const auto& [name, f] : curves) {
        EXPECT_NEAR(f(0.0f), 0.0f, 1e-6f) << name;
        EXPECT_NEAR(f(1.0f), 1.0f, 1e-6f) << name;
    }
}

TEST(TweenFunctionTest, RateCurvesStayFiniteBeyondTheUnitRange) {
    // A nested overshooting easing hands values below 0 and above 1.
    for (float t : {-0.1f, 1.1f}) {
        // A negative base with a fractional exponent makes std::pow return NaN. Both sides matter:
        // easeIn meets such a base at -0.1, and the second half of easeInOut at 1.1, where 2 - 2t
        // is -0.2.
        EXPECT_TRUE(std::isfinite(easeIn(t, 1.8f))) << t;
        EXPECT_TRUE(std::isfinite(easeOut(t, 2.0f))) << t;
        EXPECT_TRUE(std::isfinite(easeInOut(t, 2.5f))) << t;
    }
}

// Powers are remembered between calls: whatever was asked before, each answer must be the very
// float std::pow gives. Rates and progress values as lockstep easings ask for them, each list
// walked several times in different orders so that remembered answers are hit and replaced.
TEST(TweenFunctionTest, PowersOfProgressAreExactlyThoseOfStdPowWhateverWasAskedBefore) {
    // Besides ordinary progress: both zeros, a negative value that counts as 0, a value above 1,
    // and NaN.
    std::vector<float> bases = {0.0f, -0.0f, -0.25f, 1.0f, 1.5f, std::numeric_limits<float>::quiet_NaN()};
    for (int k = 0; k <= 200; ++k) bases.push_back(static_cast<float>(k) / 200.0f);
    const std::vector<float> rates = {0.4f, 3.0f, 1.8f, 1.0f / 1.8f, 2.0f};
    const auto expectExact = [](float base, float rate) {
        // The order of the arguments matters: std::max returns its first one when the comparison
        // is false, so NaN and -0.0 reach std::pow unchanged.
        const float expected = std::pow(std::max(base, 0.0f), rate);
        // Compares bits because NaN never equals itself, while -0.0 equals 0.0 although its cube
        // keeps the minus sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(powOfProgress(base, rate)), std::bit_cast<uint32_t>(expected))
            << base << " ^ " << rate;
    };
    for (int pass = 0; pass < 2; ++pass) {
        // Here the rate stays while the base changes; the walk below keeps the base, changes the
        // rate and runs backwards. The second pass starts with answers left over from the first.
        for (float rate : rates)
            for (float base : bases) expectExact(base, rate);
        for (auto base = bases.rbegin(); base != bases.rend(); ++base)
            for (float rate : rates) expectExact(*base, rate);
    }
}

TEST(TweenFunctionTest, BezierCoordinateIsTheCubicBernsteinSum) {
    EXPECT_FLOAT_EQ(bezierat(0.0f, 100.0f, 200.0f, 300.0f, 0.25f), 75.0f);  // evenly spaced: a line
    // At 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so the two inner points give 75 each.
    EXPECT_FLOAT_EQ(bezierat(0.0f, 200.0f, 200.0f, 0.0f, 0.5f), 150.0f);
    // 0.343 * 10 + 0.441 * 60 + 0.189 * 150 + 0.027 * 40 = 59.32.
    EXPECT_FLOAT_EQ(bezierat(10.0f, 60.0f, 150.0f, 40.0f, 0.3f), 59.32f);
    EXPECT_FLOAT_EQ(bezierat(10.0f, 60.0f, 150.0f, 40.0f, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(bezierat(10.0f, 60.0f, 150.0f, 40.0f, 1.0f), 40.0f);
}

}  // namespace
}  // namespace engine::test
