/*
 * Defines the shared constants and the geometry that needs more than inline arithmetic: lengths,
 * angles, rotation, tolerant comparison, rectangle tests, colour conversion and float text. The
 * functions keep no state and return new values. Rectangle tests work on the min and max edges, so
 * they expect sizes that are not negative, and conversions to byte colours go through toByte().
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {

// These constants are built by constexpr constructors from constant arguments, so they are ready
// before any dynamic initialiser runs and other files' statics may copy them.
const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ONE{1, 1};
const Vec2 Vec2::UNIT_X{1, 0};
const Vec2 Vec2::UNIT_Y{0, 1};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
const Vec2 Vec2::ANCHOR_TOP_LEFT{0, 1};
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1, 0};
const Vec2 Vec2::ANCHOR_TOP_RIGHT{1, 1};
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1};
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0};

float Vec2::length() const { return std::sqrt(lengthSquared()); }

float Vec2::distance(const Vec2& o) const { return (*this - o).length(); }

Vec2 Vec2::getNormalized() const {
    float len = length();
    // Without this test a zero vector would be divided by zero and become NaN.
    if (len == 0.0f) return *this;
    return *this / len;
}

float Vec2::getAngle() const { return std::atan2(y, x); }

float Vec2::getAngle(const Vec2& other) const {
    // Cross and dot carry the same factor of both lengths, so neither vector needs normalising.
    // From (1, 0) to (0, 1) cross is 1 and dot is 0, giving +pi/2: counter-clockwise is positive.
    return std::atan2(cross(other), dot(other));
}

bool Vec2::fuzzyEquals(const Vec2& o, float variance) const {
    // The tolerance applies to each axis on its own, limit included, so it describes a square and
    // not a circle.
    return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
}

Vec2 Vec2::rotateByAngle(const Vec2& pivot, float angle) const {
    Vec2 offset = *this - pivot;
    float c = std::cos(angle), s = std::sin(angle);
    // Rotates the offset and adds the pivot back: (2, 1) about (1, 1) by pi/2 has offset (1, 0),
    // which turns into (0, 1) and lands on about (1, 2).
    return pivot + Vec2(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
}

const Size Size::ZERO{0, 0};

bool Size::equals(const Size& o) const {
    return std::fabs(width - o.width) <= 1e-5f && std::fabs(height - o.height) <= 1e-5f;
}

const Rect Rect::ZERO{0, 0, 0, 0};

bool Rect::equals(const Rect& o) const {
    return origin.fuzzyEquals(o.origin, 1e-5f) && size.equals(o.size);
}

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    // Looks for a gap on either axis. The comparisons are strict, so rectangles that only share an
    // edge, such as x 0..10 and 10..20, count as intersecting.
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& o) const {
    // An empty rectangle still counts with its origin: Rect::ZERO joined with (5, 5, 2, 2) gives
    // (0, 0, 7, 7).
    float minX = std::min(getMinX(), o.getMinX()), minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX()), maxY = std::max(getMaxY(), o.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

namespace {
uint8_t toByte(float channel) {
    // Clamps first so that the cast stays within 0..255, then adds 0.5 to round to nearest: 0.5
    // becomes 127.5 + 0.5 = 128. A byte divided by 255 comes back as the same byte.
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
Color3B::Color3B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)) {}
Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
Color4F::Color4F(const Color3B& c, float alpha) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}
Color4F::Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::MAGENTA{255, 0, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::ORANGE{255, 127, 0};
const Color3B Color3B::GRAY{166, 166, 166};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::YELLOW{255, 255, 0, 255};
const Color4B Color4B::BLUE{0, 0, 255, 255};
const Color4B Color4B::GREEN{0, 255, 0, 255};
const Color4B Color4B::RED{255, 0, 0, 255};
const Color4B Color4B::MAGENTA{255, 0, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::ORANGE{255, 127, 0, 255};
const Color4B Color4B::GRAY{166, 166, 166, 255};

const Color4F Color4F::WHITE{1, 1, 1, 1};
const Color4F Color4F::YELLOW{1, 1, 0, 1};
const Color4F Color4F::BLUE{0, 0, 1, 1};
const Color4F Color4F::GREEN{0, 1, 0, 1};
const Color4F Color4F::RED{1, 0, 0, 1};
const Color4F Color4F::MAGENTA{1, 0, 1, 1};
const Color4F Color4F::BLACK{0, 0, 0, 1};
const Color4F Color4F::ORANGE{1, 0.5f, 0, 1};
const Color4F Color4F::GRAY{0.65f, 0.65f, 0.65f, 1};

std::string floatToString(float value) {
    char buffer[32];
    // to_chars ignores the locale and writes no terminator, so the string is built from the end
    // pointer. The shortest form of a float fits well within 32 characters. It may be scientific:
    // 100000 gives "1e+05".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float degreesToRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
float radiansToDegrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

}  // namespace engine
