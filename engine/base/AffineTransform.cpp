/*
 * Applies and combines 2D affine transforms, treating a point as a row vector multiplied from the
 * left. The builders put their step in front of the existing transform through concat.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The constructor is constexpr, so this is ready before other files' static initializers run.
const AffineTransform AffineTransform::IDENTITY{};

Vec2 AffineTransform::apply(const Vec2& p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Size AffineTransform::apply(const Size& s) const {
    return {a * s.width + c * s.height, b * s.width + d * s.height};
}

// Any corner can become an extreme, so all four are mapped. A quarter turn takes the rectangle 0,0
// sized 2 by 1 to about -1,0 sized 1 by 2.
Rect AffineTransform::apply(const Rect& rect) const {
    Vec2 corners[4] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                       apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    return {a * t.a + b * t.c,          a * t.b + b * t.d,          c * t.a + d * t.c,
            c * t.b + d * t.d,          tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

// The translation is carried back through the inverse linear part: scale 2 with tx 6 gives scale
// 0.5 with tx -3. Only a determinant of exactly zero takes the early return.
AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    if (det == 0.0f) return *this;
    float inv = 1.0f / det;
    return {inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty)};
}

// The offset passes through the existing linear part: moving by 5 under a scale of 2 adds 10 to
// tx.
AffineTransform AffineTransform::translate(float x, float y) const {
    return AffineTransform(1, 0, 0, 1, x, y).concat(*this);
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    return AffineTransform(sx, 0, 0, sy, 0, 0).concat(*this);
}

AffineTransform AffineTransform::rotate(float radians) const {
    float s = std::sin(radians), co = std::cos(radians);
    return AffineTransform(co, s, -s, co, 0, 0).concat(*this);
}

}  // namespace engine
