#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include "engine/base/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float av, float bv, float cv, float dv, float txv, float tyv)
        : a(av), b(bv), c(cv), d(dv), tx(txv), ty(tyv) {}

    constexpr bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    constexpr bool operator!=(const AffineTransform& o) const { return !(*this == o); }

    Vec2 apply(const Vec2& point) const;
    // Linear part only: sizes and directions do not translate.
    Size apply(const Size& size) const;
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& rect) const;

    // This transform followed by `then`.
    AffineTransform concat(const AffineTransform& then) const;
    // Null-determinant transforms invert to themselves (nothing sensible exists).
    AffineTransform invert() const;
    AffineTransform translate(float x, float y) const;  // translation applied first
    AffineTransform scale(float sx, float sy) const;    // scale applied first
    AffineTransform rotate(float radians) const;        // counter-clockwise, applied first

    static const AffineTransform IDENTITY;
};

}  // namespace engine
