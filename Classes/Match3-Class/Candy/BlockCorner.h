#pragma once
// The corner arithmetic of the two-by-two blocks: corner 1 bottom left, 2 top left, 3 top right,
// 4 bottom right. Rows grow downwards, so the corner-1 cell lies one row below corners 2 and 3.
#include <array>
#include <cstdint>

#include "engine/base/Geometry.h"

class BlockCorner {
public:
    // The corner-1 cell seen from the cell of the corner.
    static engine::Vec2 cornerOneCell(const engine::Vec2& cell, int32_t corner);
    // The block centre from the centre of the corner's cell, in board points.
    static engine::Vec2 centreOffset(int32_t corner);
    // The four cells of the block in corner order 1 to 4, from its corner-1 cell.
    static std::array<engine::Vec2, 4> cells(const engine::Vec2& cornerOne);
};
