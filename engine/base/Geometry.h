/*
 * Provides the small value types that carry positions, sizes, rectangles and colours, copied
 * freely and owning nothing. Simple arithmetic is inline and constexpr, while work that needs the
 * maths library or a colour type defined further down is only declared here. Rect is built from a
 * Vec2 and a Size and leans on their comparisons. Operator == is exact throughout, and
 * fuzzyEquals() and equals() are the tolerant forms. Conversions between sizes and vectors, or
 * between colour types, mostly have to be spelled out.
 */
#pragma once
// Points, sizes, rectangles and colours in design units. y grows upwards; angles are in degrees
// where the name says so, radians otherwise.
#include <cstdint>
#include <string>

namespace engine {

// Serves as both point and direction, and Point is just another name for it, so the compiler does
// not tell the two uses apart.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: dividing by zero gives infinities or NaN, which is why
    // getNormalized() tests the length first.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Exact comparison, consistent with operator< for map keys. Coordinates that went through
    // arithmetic are better compared with fuzzyEquals(), since 0.1f + 0.2f style rounding can make
    // equal-looking values differ.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }
    // Ordering for use as a map key (x first).
    constexpr bool operator<(const Vec2& o) const { return x < o.x || (x == o.x && y < o.y); }

    void set(float xValue, float yValue) { x = xValue; y = yValue; }
    float length() const;
    // Skips the square root, so it suits comparing lengths; compare it with a squared limit, for
    // example 25 for a length of 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const;
    constexpr float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when the other vector lies counter-clockwise of this one, negative when clockwise
    // and 0 when parallel: (1, 0) cross (0, 1) is 1.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 getNormalized() const;
    void normalize() { *this = getNormalized(); }
    // Angle of the vector from the x axis, radians in (-pi, pi].
    float getAngle() const;
    // Signed angle from this vector to the other, radians.
    float getAngle(const Vec2& other) const;
    // t is not clamped: from (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 overshoots to (15,
    // 30).
    Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }
    Vec2 getMidpoint(const Vec2& o) const { return {(x + o.x) / 2, (y + o.y) / 2}; }
    bool fuzzyEquals(const Vec2& o, float variance) const;
    // Rotates about a pivot by an angle in radians (counter-clockwise).
    Vec2 rotateByAngle(const Vec2& pivot, float angle) const;

    // Vec2 is still incomplete inside its own body, so these can only be declared here and are
    // defined in the source file. Other files therefore cannot use them in constant expressions.
    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 UNIT_X;
    static const Vec2 UNIT_Y;
    // Anchors are fractions of a size, not distances. As y grows upwards, (0, 0) is the bottom
    // left corner and the top ones have y = 1.
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Lets the scalar stand on the left as well.
inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

using Point = Vec2;

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    // Explicit in both directions, so a size is not taken for a position by accident.
    explicit constexpr Size(const Vec2& v) : width(v.x), height(v.y) {}

    constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    // Exact; equals() allows a difference of 1e-5 per side.
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    explicit constexpr operator Vec2() const { return {width, height}; }

    void setSize(float w, float h) { width = w; height = h; }
    bool equals(const Size& o) const;

    static const Size ZERO;
};

// The origin is the corner with the lowest x and y, and the max edges are origin plus size.
// Negative sizes are kept as given, which puts max below min, and containsPoint() then finds no
// point inside.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }

    void setRect(float x, float y, float w, float h) { origin = {x, y}; size = {w, h}; }
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    bool equals(const Rect& o) const;
    // Edges included.
    bool containsPoint(const Vec2& point) const;
    // Touching edges or corners count as an intersection.
    bool intersectsRect(const Rect& o) const;
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& o) const;

    static const Rect ZERO;
};

// Declared early because the Color3B constructors take them by reference.
struct Color4B;
struct Color4F;

// Colour with channels 0..255 and no alpha. Converting from a four-channel colour drops its alpha,
// hence the explicit constructors.
struct Color3B {
    uint8_t r = 0, g = 0, b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, YELLOW, BLUE, GREEN, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

// A default-constructed value has alpha 0, unlike the BLACK constant, whose alpha is 255.
struct Color4B {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Alpha must be given here, whereas the Color4F constructor from Color3B assumes 1.
    constexpr Color4B(const Color3B& c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    explicit Color4B(const Color4F& c);

    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, YELLOW, BLUE, GREEN, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

// Channels nominally run from 0 to 1 but are stored unclamped, so sums may exceed 1. Clamping
// happens on conversion to a byte colour.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    explicit Color4F(const Color3B& c, float alpha = 1.0f);
    explicit Color4F(const Color4B& c);

    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE, YELLOW, BLUE, GREEN, RED, MAGENTA, BLACK, ORANGE, GRAY;
};

// Shortest text that reads back as the same float ("1", "0.5", "-12.25"); used where the game
// builds keys and names from coordinates.
std::string floatToString(float value);

// Needed before passing degrees to Vec2's angle methods, which take radians: 90 becomes about
// 1.5708.
float degreesToRadians(float degrees);
float radiansToDegrees(float radians);

}  // namespace engine
