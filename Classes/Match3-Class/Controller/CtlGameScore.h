#pragma once
// The level score and its stars. Engine thread only.
#include <cstdint>

#include "Match3-Class/Common/M3Define.h"
#include "engine/base/Geometry.h"

class CtlGameScore {
public:
    static CtlGameScore* getInstance();

    void init() { score_ = 0; }
    void exit() {}
    void addScore(int32_t points) { score_ += points; }
    // A hit or a match scored: adds the points when they are not 0. Position and colour are
    // where the score would show.
    void popScoreEfx(int32_t points, const engine::Vec2& position, CANDY_COLOR color);
    int32_t getScore() const { return score_; }
    // 3 from the third target up, 2 from the second, else 1: a won level has a star.
    int32_t getStar() const;
    void stopCheckCurScore() {}

private:
    CtlGameScore() = default;

    int32_t score_ = 0;
};
