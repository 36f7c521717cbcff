#pragma once
// The landing bounce: one list of frames per number of cells the piece fell through without
// stopping (capped at 8). The bounce advances one frame per board update, not per unit of time.
#include <span>

struct s_drop_jump_conf {
    float offsetX;
    float offsetY;
    float scaleX;
    float scaleY;
};

// The frames for a piece that passed `passedCells` cells; values outside 0..8 are clamped.
std::span<const s_drop_jump_conf> dropJumpFrames(int passedCells);
