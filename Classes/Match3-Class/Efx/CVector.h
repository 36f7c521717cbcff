#pragma once
// A polar vector: an angle in degrees and a length.
#include "engine/base/Geometry.h"

struct CVector {
    float angle = 0;   // degrees, 0 to 360
    float length = 0;

    // The vector of the x and y parts; a zero vector has angle 0.
    static CVector fromParts(float x, float y);
    float x() const;
    float y() const;
    // The angle of (x, y): atan(y / x), plus 180 degrees when x is negative, plus 360 when x is not
    // negative and y is.
    static float angleOf(float x, float y);
};
