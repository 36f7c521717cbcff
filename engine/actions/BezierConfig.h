#pragma once
// The points of a cubic Bezier path after its start: two control points and the end point.
#include "engine/base/Geometry.h"

namespace engine {

struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

}  // namespace engine
