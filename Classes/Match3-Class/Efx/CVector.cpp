/*
 * Converts between x and y parts and a polar form; kDegrees is the degrees in one radian.
 */
#include "Match3-Class/Efx/CVector.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

float CVector::angleOf(float x, float y) {
    if (x == 0 && y == 0) return 0;
    // Handled apart because y / x would divide by zero.
    if (x == 0) return y > 0 ? 90.0f : 270.0f;
    // atan covers only -90 to 90, so (-1, 1) gives -45 and needs the 180 below to become 135.
    float angle = std::atan(y / x) * kDegrees;
    if (x < 0) {
        angle += 180;
    } else if (y < 0) {
        angle += 360;
    }
    return angle;
}

CVector CVector::fromParts(float x, float y) { return {angleOf(x, y), std::sqrt(x * x + y * y)}; }

float CVector::x() const { return length * std::cos(angle / kDegrees); }

float CVector::y() const { return length * std::sin(angle / kDegrees); }
