#pragma once
// The settled board's analyser: whether a swap can still match, the best hint and the cells that
// show it, and which colours would complete a match on a cell (for the starting fill and the
// reshuffle). It reads the board through CtlGridMap and keeps one state, the hint shown (priority
// 1000 when none). The idle delay and the once-per-settle rule of the hint belong to the board
// update. Engine thread only.
//
// Logic positions: x the column, y the row counted downward ("up" is y - 1). A move is a piece
// entering a target cell P from a neighbour O; its priority ranks it, smaller is better:
//    0 rainbow + rainbow             7 five in a line          12..15 a 2x2 square with P at its
//    1 rainbow + stripe/square/bomb  8 T shape                        lower-right, lower-left,
//    2 bomb + bomb                   9 L shape                        upper-right, upper-left corner
//    3 bomb + stripe                10 four in a column (from a side)  16 three in a line
//    4 square + stripe/square/bomb  11 four in a row (from above/below)
//    5 stripe + stripe                                              999 rainbow + kind 24
//    6 rainbow + plain candy                                       1000 no move
// Board scans run over the board view's used rows from the top, each row from the left; equal
// priorities go to the first candidate found, and within a cell the plain moves (from up, down,
// left, right) come before the special swaps.
#include <array>
#include <cstdint>
#include <vector>

#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Controller/MoveSearchBoard.h"
#include "engine/base/Geometry.h"

class GameCandy;

// The six cell pairs examined around a cell P = (x, y).
enum MERGE_CHECK_DIR : int32_t {
    MERGE_CHECK_UP = 0,         // (x, y-1), (x, y-2)
    MERGE_CHECK_DOWN = 1,       // (x, y+1), (x, y+2)
    MERGE_CHECK_LEFT = 2,       // (x-1, y), (x-2, y)
    MERGE_CHECK_RIGHT = 3,      // (x+1, y), (x+2, y)
    MERGE_CHECK_ROW_MID = 4,    // (x-1, y), (x+1, y)
    MERGE_CHECK_COLUMN_MID = 5, // (x, y-1), (x, y+1)
};

// The side from which the moving piece enters the target cell.
enum TIP_FROM_DIR : int32_t {
    TIP_FROM_UP = 0,
    TIP_FROM_DOWN = 1,
    TIP_FROM_LEFT = 2,
    TIP_FROM_RIGHT = 3,
};

// One pair: found when both cells may merge and hold pieces of one merge type (not 0) and one
// colour, which are then given.
struct s_forbidden {
    bool found = false;
    CANDY_COLOR color = CANDY_COLOR_NONE;
    int32_t mergeType = 0;
};

// One candidate move: the piece at `from` enters `to` from side `dir`; `cells` show the hint.
struct s_tip_info {
    static constexpr int32_t kNoMove = 1000;

    int32_t priority = kNoMove;
    TIP_FROM_DIR dir = TIP_FROM_UP;
    engine::Vec2 from;
    engine::Vec2 to;
    std::vector<engine::Vec2> cells;
};

class CtlCandyIdel {
public:
    static constexpr int32_t kRainbowWithKind24 = 999;

    static CtlCandyIdel* getInstance();

    // Board view entered or left: no hint.
    void init();
    void exit();

    s_forbidden getForbiddenInfoByDir(const engine::Vec2& cell, MERGE_CHECK_DIR dir) const;
    // The found pairs, in the order up, down, left, right, column centre, row centre, then the
    // four squares (upper left, upper right, lower left, lower right), each listed with its first
    // pair when both of its pairs are found. A piece matching an entry would complete a match here.
    std::vector<s_forbidden> getForbiddenInfos(const engine::Vec2& cell) const;

    // Priority 7..16 of a piece of colour c and merge type m entering P from `dir`, or 1000.
    int32_t calcMergePriority(const engine::Vec2& pos, TIP_FROM_DIR dir, CANDY_COLOR color, int32_t mergeType) const;
    // Priority of a rainbow swapped with a partner of the kind: 0, 1, 6, or 999.
    static int32_t calcRainbowMergePriority(CANDY_TYPE partner);
    // Priority of two specials of kinds 2..5 swapped: 2, 3, 4, 5, or 999.
    static int32_t calcHVXBMergePriority(CANDY_TYPE own, CANDY_TYPE partner);
    // The plain moves into P, from up, down, left, right.
    std::vector<s_tip_info> checkEffectivePos(const engine::Vec2& pos) const;
    // The special swaps into P.
    std::vector<s_tip_info> checkEffectivePosForSuper(const engine::Vec2& pos) const;

    // The best-ranked swap of the board as it stands (priority 1000 when there is none); changes
    // nothing, so it also serves a player bot. Its `cells` are empty.
    s_tip_info getShowTipInfo() const;
    // Whether a swap on the settled board can make a match (a rainbow next to kind 24 counts).
    bool checkHaveEffectiveCandyExchange() const;

    // Shows the best hint (nothing when there is none), after stopping the one shown.
    void startTip();
    // Ends the hint shown, if any: its pieces stop their actions and idle animation and get their
    // own z-order back.
    void stopTip();
    // Rebuilds the current hint's cells from the pairs around its target.
    void calcTipBorder();
    void startAnimation();
    void stopAnimation();
    const s_tip_info& getTipInfo() const { return tip_; }

    // For the reshuffle: the index of the first piece that completes no line or square on P, or
    // -1 when every piece would (or the list is empty).
    int32_t calcPosMathCandy(const std::vector<GameCandy*>& candies, const engine::Vec2& pos) const;
    // For the reshuffle: exchanges piece A (on P) with the first piece of another listed cell Q
    // such that the colours differ and neither completes a match in its new cell; nothing when no
    // cell qualifies. Returns whether it exchanged.
    bool calcPosToExchange(GameCandy* candy, const engine::Vec2& pos, const std::vector<engine::Vec2>& cells);

private:
    CtlCandyIdel() = default;

    // The six pairs around one cell and the two pairs of each of its four squares (upper left,
    // upper right, lower left, lower right). They do not depend on the mover, so a cell's four
    // movers share them.
    struct Pairs {
        s_forbidden up, down, left, right, rowMid, columnMid;
        s_forbidden squares[4][2];
    };
    enum Square { UPPER_LEFT = 0, UPPER_RIGHT = 1, LOWER_LEFT = 2, LOWER_RIGHT = 3 };
    // The same fourteen pairs as the pair keys of their cells (MoveSearchCell::pairKey), 0 where
    // no pair is found, indexed by PairIndex: what the searches test before a pair's details.
    enum PairIndex { UP = 0, DOWN, LEFT, RIGHT, ROW_MID, COLUMN_MID, SQUARES, PAIR_COUNT = SQUARES + 8 };
    using PairKeys = std::array<uint64_t, PAIR_COUNT>;
    // `Cells` answers cell(x, y) with a MoveSearchCell: the live board or a copy of it.
    template <typename Cells>
    static PairKeys pairKeysAround(const Cells& cells, int x, int y);
    template <typename Cells>
    static Pairs pairsAround(const Cells& cells, int x, int y) { return pairsOf(pairKeysAround(cells, x, y)); }
    static Pairs pairsOf(const PairKeys& keys);
    // Every shape needs a pair of the mover's colour ahead of it, at a side, across its path or
    // in a square; without one rankMove gives 1000. The filter holds, by the side the mover
    // enters from, the colours of those pairs as bits (colour mod 64: a shared bit only lets a
    // move through to the full ranking).
    struct ColourFilter {
        uint64_t colours[4] = {};
        bool mayRank(TIP_FROM_DIR dir, CANDY_COLOR color) const {
            return (colours[dir] >> (static_cast<uint32_t>(color) & 63) & 1) != 0;
        }
    };
    static ColourFilter colourFilterOf(uint64_t up, uint64_t down, uint64_t left, uint64_t right, uint64_t rowMid,
                                       uint64_t columnMid, uint64_t squares);
    template <typename Cells>
    static ColourFilter colourFilterAround(const Cells& cells, int x, int y);
    // The moves into P = (x, y): offer(priority, side, from x, from y) for each, plain moves from
    // up, down, left, right, then the special swaps.
    template <typename Cells, typename Offer>
    static void plainMovesInto(const Cells& cells, int x, int y, Offer&& offer);
    template <typename Cells, typename Offer>
    static void specialSwapsInto(const Cells& cells, int x, int y, Offer&& offer);
    // Whether P = (x, y) and a neighbour hold two pieces that swap as specials (a rainbow next to
    // kind 24 counts).
    template <typename Cells>
    static bool specialPairAt(const Cells& cells, int x, int y);
    static bool squareFound(const Pairs& pairs, Square square, CANDY_COLOR color);
    static int32_t rankMove(const Pairs& pairs, TIP_FROM_DIR dir, CANDY_COLOR color, int32_t mergeType);
    static bool matchesAny(const std::vector<s_forbidden>& forbidden, CANDY_COLOR color, int32_t mergeType);
    void setPieceHint(GameCandy* candy);

    s_tip_info tip_;
    // The searches' copy of the board, kept so that its off-board margin is cleared only once.
    mutable MoveSearchBoard board_;
};
