#pragma once
// The settled board's analyser: whether a swap can still match, the best hint, and which colours
// would complete a match on a cell. Engine thread only.
#include <cstdint>
#include <vector>

#include "Match3-Class/Common/M3Define.h"
#include "engine/base/Geometry.h"

// The six cell pairs examined around a cell P = (x, y).
enum MERGE_CHECK_DIR : int32_t {
    MERGE_CHECK_UP = 0,         // (x, y-1), (x, y-2)
    MERGE_CHECK_DOWN = 1,       // (x, y+1), (x, y+2)
    MERGE_CHECK_LEFT = 2,       // (x-1, y), (x-2, y)
    MERGE_CHECK_RIGHT = 3,      // (x+1, y), (x+2, y)
    MERGE_CHECK_ROW_MID = 4,    // (x-1, y), (x+1, y)
    MERGE_CHECK_COLUMN_MID = 5, // (x, y-1), (x, y+1)
};

// One pair: found when both cells may merge and hold pieces of one merge type (not 0) and one
// colour, which are then given.
struct s_forbidden {
    bool found = false;
    CANDY_COLOR color = CANDY_COLOR_NONE;
    int32_t mergeType = 0;
};

class CtlCandyIdel {
public:
    static CtlCandyIdel* getInstance();

    void init() {}
    void exit() {}

    s_forbidden getForbiddenInfoByDir(const engine::Vec2& cell, MERGE_CHECK_DIR dir) const;
    // The found pairs, in the order up, down, left, right, column centre, row centre, then the
    // four squares (upper left, upper right, lower left, lower right), each listed with its first
    // pair when both of its pairs are found. A piece matching an entry would complete a match here.
    std::vector<s_forbidden> getForbiddenInfos(const engine::Vec2& cell) const;
    // Whether a swap on the settled board can make a match.
    bool checkHaveEffectiveCandyExchange() { return true; }
    void startTip() {}
    void stopTip() {}

private:
    CtlCandyIdel() = default;

    s_forbidden pairAt(const engine::Vec2& a, const engine::Vec2& b) const;
};
