#pragma once
// The flight of a doughnut (goal kind 13): its picture curls to the counter on a random curved
// path, after its opening timeline and before its closing one, with a particle trail behind.
#include "Match3-Class/ColEfx/ColEfx.h"
#include "engine/actions/BezierConfig.h"

class ColEfxDoughnut : public ColEfx {
public:
    ColEfxDoughnut() = default;

    void startFlyAnim(GameCandy* candy) override;
    using ColEfx::startFlyAnim;

    // The random curved path from start to goal: a start well left of its goal bends right with
    // its second control point on the goal's vertical; one well right of it bends left; in
    // between a coin picks the side.
    static engine::BezierConfig curvedPath(const engine::Vec2& start, const engine::Vec2& goal);
    // Seconds of the move for a start rows below the board's top row and dx from its goal.
    static float flightSeconds(float rows, float dx);
};
