#pragma once
// The flight of a paper tile (goal kind 7): its picture flies to the counter on one of four
// random curved shapes, the higher rows mostly taking the flat ones.
#include "Match3-Class/ColEfx/ColEfx.h"
#include "engine/actions/BezierConfig.h"

class ColEfxPaper : public ColEfx {
public:
    ColEfxPaper() = default;

    void startFlyAnim(TileObj* tile, WIN_CANDY kind) override;
    using ColEfx::startFlyAnim;

    // The path of the shape (1 to 4) drawn for a start rows below the board's top row.
    static engine::BezierConfig curvedPath(const engine::Vec2& start, const engine::Vec2& goal, float rows,
                                           int* shape = nullptr);
    static float flightSeconds(float rows, float dx);
};
