/*
 * Plain value types with floats that start at zero; Vec3 and Vec4 compare with exact float
 * equality, without a tolerance, so a NaN component makes a value unequal even to itself.
 */
#pragma once
// Vertex and uniform value types of the renderer.
#include "engine/base/Geometry.h"

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    constexpr bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float xValue, float yValue, float zValue, float wValue) : x(xValue), y(yValue), z(zValue), w(wValue) {}
    constexpr bool operator==(const Vec4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

struct Tex2F {
    float u = 0, v = 0;
};

// One vertex of a textured, coloured quad.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

// Holds its four vertices by value, so an array of quads keeps them in place in the declared
// order.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl, bl, tr, br;
};

}  // namespace engine
