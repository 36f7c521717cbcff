#pragma once
// The eight neighbour steps on cell coordinates: x is the column, y the row, rows counted
// downward. Shared by the utility classes of both sides.
#include "engine/base/Geometry.h"

namespace common {

class GridStep {
public:
    static engine::Vec2 up(const engine::Vec2& p) { return {p.x, p.y - 1}; }
    static engine::Vec2 down(const engine::Vec2& p) { return {p.x, p.y + 1}; }
    static engine::Vec2 left(const engine::Vec2& p) { return {p.x - 1, p.y}; }
    static engine::Vec2 right(const engine::Vec2& p) { return {p.x + 1, p.y}; }
    static engine::Vec2 upLeft(const engine::Vec2& p) { return {p.x - 1, p.y - 1}; }
    static engine::Vec2 upRight(const engine::Vec2& p) { return {p.x + 1, p.y - 1}; }
    static engine::Vec2 downLeft(const engine::Vec2& p) { return {p.x - 1, p.y + 1}; }
    static engine::Vec2 downRight(const engine::Vec2& p) { return {p.x + 1, p.y + 1}; }
};

}  // namespace common
