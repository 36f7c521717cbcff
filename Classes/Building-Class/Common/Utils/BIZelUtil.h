/*
 * Forwards each call unchanged to common::RandomDraw or common::GridStep and keeps no state, so a
 * rule changed there changes here too.
 */
#pragma once
// The house side's random draws and neighbour steps; the same rules as the match-three side's.
#include <cstdint>
#include <vector>

#include "Common/Utils/GridStep.h"
#include "Common/Utils/RandomDraw.h"

namespace building {

class ZelUtil {
public:
    static int32_t randomInt(int32_t a, int32_t b) { return common::RandomDraw::randomInt(a, b); }
    // QCoreSpine::pickRandomIndex draws through this, so its random playback follows the same
    // weighting rule as other callers.
    static int32_t randomIndexByRatio(const std::vector<int32_t>& weights) {
        return common::RandomDraw::randomIndexByRatio(weights);
    }

    // The steps take the point by const reference and return a new vector, so the caller's point
    // stays as it was.
    static engine::Vec2 up(const engine::Vec2& p) { return common::GridStep::up(p); }
    static engine::Vec2 down(const engine::Vec2& p) { return common::GridStep::down(p); }
    static engine::Vec2 left(const engine::Vec2& p) { return common::GridStep::left(p); }
    static engine::Vec2 right(const engine::Vec2& p) { return common::GridStep::right(p); }
    static engine::Vec2 upLeft(const engine::Vec2& p) { return common::GridStep::upLeft(p); }
    static engine::Vec2 upRight(const engine::Vec2& p) { return common::GridStep::upRight(p); }
    static engine::Vec2 downLeft(const engine::Vec2& p) { return common::GridStep::downLeft(p); }
    static engine::Vec2 downRight(const engine::Vec2& p) { return common::GridStep::downRight(p); }
};

}  // namespace building
