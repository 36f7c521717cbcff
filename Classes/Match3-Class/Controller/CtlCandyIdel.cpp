/*
 * Finds the swaps that would match on the board, ranks them and shows the best one as a hint.
 * Questions about one cell read the live grid through LiveCells, while the whole-board searches
 * first copy it into board_ and read CopiedCells; both use the same templates. For a target cell a
 * colour filter drops hopeless movers, then the pairs around the cell are built and rankMove turns
 * them into a priority for an offer callback. The hint lives in tip_, which is filled, given its
 * cells, animated and finally stopped, in that order. The reshuffle reuses the pairs as a list of
 * forbidden colours.
 */
#include "Match3-Class/Controller/CtlCandyIdel.h"

#include <algorithm>
#include <iterator>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Controller/BoardScan.h"
#include "Match3-Class/Controller/MoveSearchBoard.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"

namespace {

bool inKinds(const CANDY_TYPE* kinds, int32_t count, CANDY_TYPE kind) {
    return std::find(kinds, kinds + count, kind) != kinds + count;
}
bool isSpecialMergeKind(CANDY_TYPE kind) {
    return inKinds(CANDY_SPE_MERGE_TYPE_ARRAY, candy_spe_merge_type_array_len(), kind);
}
bool isStripe(CANDY_TYPE kind) { return kind == CANDY_TYPE_HOR || kind == CANDY_TYPE_VER; }

engine::Vec2 at(const engine::Vec2& p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// Neighbours in the order up, down, left, right; the index is the side the neighbour's piece
// enters P from.
constexpr float kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
// Whole-number twin of kSteps for the searches. The order has to stay that of TIP_FROM_DIR,
// because the loops cast the side index straight to that enum: side 2 is (-1, 0) and becomes
// TIP_FROM_LEFT.
constexpr int kStepX[4] = {0, 0, -1, 1};
constexpr int kStepY[4] = {-1, 1, 0, 0};

// The found test matters as much as the colour: a missing pair carries CANDY_COLOR_NONE, which
// would otherwise equal the colour calcTipBorder falls back to when there is no mover.
bool foundWith(const s_forbidden& pair, CANDY_COLOR color) { return pair.found && pair.color == color; }

// The board as it stands, each cell read when a question reaches it: for the questions about one
// cell.
struct LiveCells {
    MoveSearchCell cell(int x, int y) const {
        return MoveSearchCell::of(
            CtlGridMap::getInstance()->getCtlGrid(engine::Vec2(static_cast<float>(x), static_cast<float>(y))));
    }
};

// A copy of the whole board: for the searches over every cell.
struct CopiedCells {
    const MoveSearchBoard& board;
    const MoveSearchCell& cell(int x, int y) const { return board.cell(x, y); }
};

engine::Vec2 cellAt(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
int column(const engine::Vec2& pos) { return static_cast<int>(pos.x); }
int row(const engine::Vec2& pos) { return static_cast<int>(pos.y); }

}  // namespace

CtlCandyIdel* CtlCandyIdel::getInstance() {
    static CtlCandyIdel instance;
    return &instance;
}

// Forgets the hint without touching the pieces; stopTip is the call that also ends their
// animation.
void CtlCandyIdel::init() { tip_ = s_tip_info{}; }
void CtlCandyIdel::exit() { tip_ = s_tip_info{}; }

// --- Pairs ---------------------------------------------------------------------------------------

s_forbidden CtlCandyIdel::getForbiddenInfoByDir(const engine::Vec2& cell, MERGE_CHECK_DIR dir) const {
    const Pairs pairs = pairsAround(LiveCells{}, column(cell), row(cell));
    switch (dir) {
        case MERGE_CHECK_UP: return pairs.up;
        case MERGE_CHECK_DOWN: return pairs.down;
        case MERGE_CHECK_LEFT: return pairs.left;
        case MERGE_CHECK_RIGHT: return pairs.right;
        case MERGE_CHECK_ROW_MID: return pairs.rowMid;
        case MERGE_CHECK_COLUMN_MID: return pairs.columnMid;
    }
    // Reached only with a value outside the six directions; the answer is then a pair that is not
    // found.
    return {};
}

// A square is two pairs through its diagonal cell D = P + (dx, dy): {P + (0, dy), D} and
// {P + (dx, 0), D}. Each of the 13 cells around P is read once.
template <typename Cells>
CtlCandyIdel::PairKeys CtlCandyIdel::pairKeysAround(const Cells& cells, int x, int y) {
    // decltype(auto) passes on what cell returns: a value from the live board, a reference from
    // the copy. Binding the results to const references below keeps the live values alive to the
    // end of the function and avoids copying the others.
    auto at = [&](int dx, int dy) -> decltype(auto) { return cells.cell(x + dx, y + dy); };
    const auto& up1 = at(0, -1);
    const auto& down1 = at(0, 1);
    const auto& left1 = at(-1, 0);
    const auto& right1 = at(1, 0);
    PairKeys keys;
    keys[UP] = pairKeyOf(up1, at(0, -2));
    keys[DOWN] = pairKeyOf(down1, at(0, 2));
    keys[LEFT] = pairKeyOf(left1, at(-2, 0));
    keys[RIGHT] = pairKeyOf(right1, at(2, 0));
    keys[ROW_MID] = pairKeyOf(left1, right1);
    keys[COLUMN_MID] = pairKeyOf(up1, down1);
    const auto& upperLeft = at(-1, -1);
    const auto& upperRight = at(1, -1);
    const auto& lowerLeft = at(-1, 1);
    const auto& lowerRight = at(1, 1);
    keys[SQUARES + 2 * UPPER_LEFT] = pairKeyOf(up1, upperLeft);
    keys[SQUARES + 2 * UPPER_LEFT + 1] = pairKeyOf(left1, upperLeft);
    keys[SQUARES + 2 * UPPER_RIGHT] = pairKeyOf(up1, upperRight);
    keys[SQUARES + 2 * UPPER_RIGHT + 1] = pairKeyOf(right1, upperRight);
    keys[SQUARES + 2 * LOWER_LEFT] = pairKeyOf(down1, lowerLeft);
    keys[SQUARES + 2 * LOWER_LEFT + 1] = pairKeyOf(left1, lowerLeft);
    keys[SQUARES + 2 * LOWER_RIGHT] = pairKeyOf(down1, lowerRight);
    keys[SQUARES + 2 * LOWER_RIGHT + 1] = pairKeyOf(right1, lowerRight);
    return keys;
}

CtlCandyIdel::Pairs CtlCandyIdel::pairsOf(const PairKeys& keys) {
    auto pair = [&keys](int index) {
        // The low 32 bits hold the colour and the high 32 bits the merge type: 0x0000000200000003
        // gives colour 3 and merge type 2. A found pair has a merge type other than 0, so its key
        // cannot be mistaken for the empty mark.
        const uint64_t key = keys[index];
        if (key == 0) return s_forbidden{};
        return s_forbidden{true, static_cast<CANDY_COLOR>(static_cast<int32_t>(static_cast<uint32_t>(key))),
                           static_cast<int32_t>(static_cast<uint32_t>(key >> 32))};
    };
    Pairs pairs{pair(UP), pair(DOWN), pair(LEFT), pair(RIGHT), pair(ROW_MID), pair(COLUMN_MID), {}};
    for (int square = 0; square < 4; ++square) {
        pairs.squares[square][0] = pair(SQUARES + 2 * square);
        pairs.squares[square][1] = pair(SQUARES + 2 * square + 1);
    }
    return pairs;
}

// By the side the mover enters from (up, down, left, right): the colours of the pair ahead of
// it, at its two sides and across its path, and of the squares' first pairs.
CtlCandyIdel::ColourFilter CtlCandyIdel::colourFilterOf(uint64_t up, uint64_t down, uint64_t left, uint64_t right,
                                                        uint64_t rowMid, uint64_t columnMid, uint64_t squares) {
    // A vertical mover has left and right at its sides and the row pair across its path, whichever
    // end it comes from. Only the pair ahead differs, so it is added last: down for a mover from
    // above. The pair behind is left out because it contains the mover's own cell.
    const uint64_t vertical = squares | left | right | rowMid;
    const uint64_t horizontal = squares | up | down | columnMid;
    return ColourFilter{{vertical | down, vertical | up, horizontal | right, horizontal | left}};
}

template <typename Cells>
CtlCandyIdel::ColourFilter CtlCandyIdel::colourFilterAround(const Cells& cells, int x, int y) {
    // LiveCells has no board member, so the requires test fails for it and the other branch is
    // compiled. Both branches have to set the same bits, or the hint search and checkEffectivePos
    // would disagree about a move.
    if constexpr (requires { cells.board.pairColourRight(0); }) {
        // From the copy's tables of pair colours.
        const MoveSearchBoard& board = cells.board;
        constexpr int S = MoveSearchBoard::kStride;
        const int i = MoveSearchBoard::indexOf(x, y);
        // A table entry is read at the upper or left cell of its pair: the pair above covers rows
        // y-2 and y-1 and starts at i - 2 * S, the pair below starts at i + S. The four entries
        // here are the horizontal pairs of the squares, the same first pairs that the other branch
        // takes.
        const uint64_t squares = board.pairColourRight(i - S - 1) | board.pairColourRight(i - S) |
                                 board.pairColourRight(i + S - 1) | board.pairColourRight(i + S);
        return colourFilterOf(board.pairColourBelow(i - 2 * S), board.pairColourBelow(i + S),
                              board.pairColourRight(i - 2), board.pairColourRight(i + 1),
                              board.pairColourAcrossRow(i), board.pairColourAcrossColumn(i), squares);
    } else {
        const PairKeys keys = pairKeysAround(cells, x, y);
        const uint64_t squares =
            colourBitOf(keys[SQUARES + 2 * UPPER_LEFT]) | colourBitOf(keys[SQUARES + 2 * UPPER_RIGHT]) |
            colourBitOf(keys[SQUARES + 2 * LOWER_LEFT]) | colourBitOf(keys[SQUARES + 2 * LOWER_RIGHT]);
        return colourFilterOf(colourBitOf(keys[UP]), colourBitOf(keys[DOWN]), colourBitOf(keys[LEFT]),
                              colourBitOf(keys[RIGHT]), colourBitOf(keys[ROW_MID]), colourBitOf(keys[COLUMN_MID]),
                              squares);
    }
}

// Both pairs contain the diagonal cell, so together they show that the three cells of the square
// other than P have this colour.
bool CtlCandyIdel::squareFound(const Pairs& pairs, Square square, CANDY_COLOR color) {
    return foundWith(pairs.squares[square][0], color) && foundWith(pairs.squares[square][1], color);
}

std::vector<s_forbidden> CtlCandyIdel::getForbiddenInfos(const engine::Vec2& cell) const {
    const Pairs pairs = pairsAround(LiveCells{}, column(cell), row(cell));
    std::vector<s_forbidden> found;
    for (const s_forbidden* pair : {&pairs.up, &pairs.down, &pairs.left, &pairs.right, &pairs.columnMid, &pairs.rowMid}) {
        if (pair->found) found.push_back(*pair);
    }
    for (const auto& square : pairs.squares) {
        // The two pairs share the diagonal cell and so agree in colour and merge type, which makes
        // the first one enough. A single pair leaves one corner unmatched and forbids nothing.
        if (square[0].found && square[1].found) found.push_back(square[0]);
    }
    return found;
}

// --- Priorities ----------------------------------------------------------------------------------

int32_t CtlCandyIdel::calcMergePriority(const engine::Vec2& pos, TIP_FROM_DIR dir, CANDY_COLOR color,
                                        int32_t mergeType) const {
    // Ranks the move as asked: unlike plainMovesInto, it checks neither that P is touchable nor
    // that a movable piece stands on the named side.
    return rankMove(pairsAround(LiveCells{}, column(pos), row(pos)), dir, color, mergeType);
}

// Tests all shapes and keeps the lowest number, so the order of the tests does not matter. A mover
// from above with two of its colour to the left and two to the right meets the tests for both 11
// and 7, and 7 is returned. When no shape holds, the result stays 1000.
int32_t CtlCandyIdel::rankMove(const Pairs& p, TIP_FROM_DIR dir, CANDY_COLOR c, int32_t m) {
    const bool vertical = dir == TIP_FROM_UP || dir == TIP_FROM_DOWN;
    // Roles relative to the mover, whose own cell O is still occupied by it.
    const s_forbidden& ahead = dir == TIP_FROM_UP ? p.down : dir == TIP_FROM_DOWN ? p.up : dir == TIP_FROM_LEFT ? p.right : p.left;
    // The pair behind is the mover's own cell and the one beyond it; the pair along is the mover's
    // cell and the first cell ahead. So along.found means that the mover already matches the piece
    // on the far side of P.
    const s_forbidden& behind = dir == TIP_FROM_UP ? p.up : dir == TIP_FROM_DOWN ? p.down : dir == TIP_FROM_LEFT ? p.left : p.right;
    const s_forbidden& side1 = vertical ? p.left : p.up;
    const s_forbidden& side2 = vertical ? p.right : p.down;
    const s_forbidden& cross = vertical ? p.rowMid : p.columnMid;
    const s_forbidden& along = vertical ? p.columnMid : p.rowMid;

    // Every shape below needs a pair of the mover's colour ahead, at a side, across or in a square
    // (mayRank).
    int32_t best = s_tip_info::kNoMove;
    auto consider = [&best](bool holds, int32_t priority) {
        if (holds) best = std::min(best, priority);
    };
    // The cross pair shares a cell with each side pair, so when all three are found the four cells
    // have one colour, and comparing side1 is enough.
    consider(side1.found && side2.found && cross.found && c == side1.color, 7);
    // The colour of the ahead pair needs no test of its own: it shares its first cell with the
    // along pair, which is compared with the cross pair.
    consider(ahead.found && cross.found && along.found && cross.color == along.color &&
                 cross.mergeType == along.mergeType && c == cross.color && !behind.found,
             8);
    // An L has one side arm of two cells besides the arm ahead. The side's colour is tied to the
    // along pair, and through it to the arm ahead.
    auto sideMakesL = [&](const s_forbidden& side, const s_forbidden& other) {
        return side.found && side.color == c && side.color == along.color && side.mergeType == along.mergeType &&
               !other.found;
    };
    consider(ahead.found && along.found && (sideMakesL(side1, side2) || sideMakesL(side2, side1)) && !behind.found, 9);
    consider(foundWith(cross, c) && (foundWith(side1, c) || foundWith(side2, c)), vertical ? 11 : 10);
    // The mover must not come from a cell of the square.
    consider((dir == TIP_FROM_DOWN || dir == TIP_FROM_RIGHT) && squareFound(p, UPPER_LEFT, c), 12);
    consider((dir == TIP_FROM_DOWN || dir == TIP_FROM_LEFT) && squareFound(p, UPPER_RIGHT, c), 13);
    consider((dir == TIP_FROM_UP || dir == TIP_FROM_RIGHT) && squareFound(p, LOWER_LEFT, c), 14);
    consider((dir == TIP_FROM_UP || dir == TIP_FROM_LEFT) && squareFound(p, LOWER_RIGHT, c), 15);
    auto line = [c, m](const s_forbidden& pair) { return pair.found && pair.color == c && pair.mergeType == m; };
    consider(line(ahead) || line(side1) || line(side2) || line(cross), 16);
    return best;
}

int32_t CtlCandyIdel::calcRainbowMergePriority(CANDY_TYPE partner) {
    switch (partner) {
        case CANDY_TYPE_NORMAL: return 6;
        case CANDY_TYPE_HOR:
        case CANDY_TYPE_VER:
        case CANDY_TYPE_X:
        case CANDY_TYPE_BOMB: return 1;
        case CANDY_TYPE_RAINBOW: return 0;
        // 999 is still below kNoMove, so such a swap is offered and becomes the hint when nothing
        // better turns up.
        default: return kRainbowWithKind24;
    }
}

// Trying both orders makes the result independent of which piece moves. A bomb with a square fails
// the first two tests and gets 4; two stripes reach the last test and get 5.
int32_t CtlCandyIdel::calcHVXBMergePriority(CANDY_TYPE own, CANDY_TYPE partner) {
    auto either = [&](auto&& a, auto&& b) { return (a(own) && b(partner)) || (a(partner) && b(own)); };
    auto bomb = [](CANDY_TYPE k) { return k == CANDY_TYPE_BOMB; };
    auto square = [](CANDY_TYPE k) { return k == CANDY_TYPE_X; };
    if (bomb(own) && bomb(partner)) return 2;
    if (either(bomb, isStripe)) return 3;
    if (either(square, isSpecialMergeKind)) return 4;
    if (isStripe(own) && isStripe(partner)) return 5;
    return kRainbowWithKind24;
}

// --- Candidates ----------------------------------------------------------------------------------

template <typename Cells, typename Offer>
void CtlCandyIdel::plainMovesInto(const Cells& cells, int x, int y, Offer&& offer) {
    // Beyond this test the piece on P plays no part in a plain move, because none of the pairs
    // contains P.
    if (!cells.cell(x, y).touchable) return;
    const ColourFilter filter = colourFilterAround(cells, x, y);
    // The sides whose mover may rank, as bits; the pairs are read only when there is one.
    unsigned ranked = 0;
    for (int side = 0; side < 4; ++side) {
        const auto& mover = cells.cell(x + kStepX[side], y + kStepY[side]);
        if (mover.is(MoveSearchCell::MOVER) && filter.mayRank(static_cast<TIP_FROM_DIR>(side), mover.color)) {
            // Movers from above and from the left set bits 0 and 2, so ranked becomes 5. The
            // second loop walks the sides in the same order, which keeps the offers in the order
            // up, down, left, right.
            ranked |= 1u << side;
        }
    }
    if (ranked == 0) return;
    const Pairs pairs = pairsOf(pairKeysAround(cells, x, y));
    for (int side = 0; side < 4; ++side) {
        if ((ranked >> side & 1) == 0) continue;
        const int fromX = x + kStepX[side];
        const int fromY = y + kStepY[side];
        const auto& mover = cells.cell(fromX, fromY);
        const auto dir = static_cast<TIP_FROM_DIR>(side);
        const int32_t priority = rankMove(pairs, dir, mover.color, mover.mergeType);
        // The filter can pass a mover on a shared colour bit or on half a square, so the full
        // ranking may still find nothing. That must not be offered, since
        // checkHaveEffectiveCandyExchange takes any offer as a possible swap.
        if (priority != s_tip_info::kNoMove) offer(priority, dir, fromX, fromY);
    }
}

template <typename Cells, typename Offer>
void CtlCandyIdel::specialSwapsInto(const Cells& cells, int x, int y, Offer&& offer) {
    const auto& own = cells.cell(x, y);
    const bool rainbow = own.is(MoveSearchCell::RAINBOW);
    if (!rainbow && !own.is(MoveSearchCell::SPECIAL)) return;
    for (int side = 0; side < 4; ++side) {
        const int fromX = x + static_cast<int>(kSteps[side][0]);
        const int fromY = y + static_cast<int>(kSteps[side][1]);
        const auto& partner = cells.cell(fromX, fromY);
        const auto dir = static_cast<TIP_FROM_DIR>(side);
        // RAINBOW_PARTNER is tested only when P holds the rainbow, so a swap with a plain candy
        // has the rainbow's cell as its target and the candy as its mover.
        if (rainbow && partner.is(MoveSearchCell::RAINBOW_PARTNER)) {
            offer(calcRainbowMergePriority(partner.kind), dir, fromX, fromY);
        } else if (!rainbow && partner.is(MoveSearchCell::SPECIAL)) {
            offer(calcHVXBMergePriority(own.kind, partner.kind), dir, fromX, fromY);
        }
    }
}

namespace {

// Collects the moves offered into P as hint candidates.
struct MoveList {
    engine::Vec2 to;
    std::vector<s_tip_info> moves;
    void operator()(int32_t priority, TIP_FROM_DIR dir, int fromX, int fromY) {
        moves.push_back(s_tip_info{priority, dir, cellAt(fromX, fromY), to, {}});
    }
};

}  // namespace

std::vector<s_tip_info> CtlCandyIdel::checkEffectivePos(const engine::Vec2& pos) const {
    // The list is passed as an lvalue, so Offer becomes a reference and the moves land in this
    // object, not in a copy. Returning a member does not move it by itself, hence the std::move.
    MoveList list{pos, {}};
    plainMovesInto(LiveCells{}, column(pos), row(pos), list);
    return std::move(list.moves);
}

std::vector<s_tip_info> CtlCandyIdel::checkEffectivePosForSuper(const engine::Vec2& pos) const {
    MoveList list{pos, {}};
    specialSwapsInto(LiveCells{}, column(pos), row(pos), list);
    return std::move(list.moves);
}

s_tip_info CtlCandyIdel::getShowTipInfo() const {
    // The copy is shared with checkHaveEffectiveCandyExchange and goes stale as soon as a piece
    // moves, so each search reads the board anew.
    board_.read(*CtlGridMap::getInstance());
    const CopiedCells cells{board_};
    s_tip_info best;
    board_scan::anyColumnAndRow([&](int x, int y) {
        if (!cells.cell(x, y).touchable) return false;
        auto offer = [&](int32_t priority, TIP_FROM_DIR dir, int fromX, int fromY) {
            // Refusing equal priorities keeps the first candidate: after offers of 16, 12 and 12
            // the hint is the first 12.
            if (priority >= best.priority) return;
            best.priority = priority;
            best.dir = dir;
            best.from = cellAt(fromX, fromY);
            best.to = cellAt(x, y);
        };
        plainMovesInto(cells, x, y, offer);
        specialSwapsInto(cells, x, y, offer);
        return best.priority == 0;  // nothing ranks higher
    });
    return best;
}

bool CtlCandyIdel::checkHaveEffectiveCandyExchange() const {
    board_.read(*CtlGridMap::getInstance());
    const CopiedCells cells{board_};
    bool found = false;
    auto offer = [&found](int32_t, TIP_FROM_DIR, int, int) { found = true; };
    // Only whether there is a swap counts, so each cell is asked both questions in turn.
    return board_scan::anyColumnAndRow([&](int x, int y) {
        if (specialPairAt(cells, x, y)) return true;
        plainMovesInto(cells, x, y, offer);
        // Stays false until a plain move is offered; the first cell to answer true ends the scan.
        return found;
    });
}

// Special swaps need no touch movability, only unlocked cells.
template <typename Cells>
bool CtlCandyIdel::specialPairAt(const Cells& cells, int x, int y) {
    // The flag tests mirror those of specialSwapsInto but skip the ranking. A new kind of special
    // swap has to be added in both places.
    const MoveSearchCell& own = cells.cell(x, y);
    if (!own.is(MoveSearchCell::RAINBOW) && !own.is(MoveSearchCell::SPECIAL)) return false;
    for (int side = 0; side < 4; ++side) {
        const MoveSearchCell& partner = cells.cell(x + kStepX[side], y + kStepY[side]);
        if (own.is(MoveSearchCell::RAINBOW) && partner.is(MoveSearchCell::RAINBOW_PARTNER)) return true;
        if (own.is(MoveSearchCell::SPECIAL) && partner.is(MoveSearchCell::SPECIAL)) return true;
    }
    return false;
}

// --- Showing the hint ----------------------------------------------------------------------------

void CtlCandyIdel::startTip() {
    // The old hint has to end before tip_ is overwritten, because its pieces can be found only
    // through the old cells.
    stopTip();
    tip_ = getShowTipInfo();
    // With no move, tip_ keeps priority 1000, so a later stopTip returns at once.
    if (tip_.priority == s_tip_info::kNoMove) return;
    calcTipBorder();
    startAnimation();
}

void CtlCandyIdel::stopTip() {
    if (tip_.priority == s_tip_info::kNoMove) return;
    // Has to precede the reset, since it reads tip_.from and tip_.cells. Pieces are looked up by
    // cell, so the hint must end while they still stand there; after a swap or a fall other pieces
    // would be stopped instead.
    stopAnimation();
    tip_ = s_tip_info{};
}

void CtlCandyIdel::calcTipBorder() {
    const engine::Vec2 p = tip_.to;
    const int dir = tip_.dir;
    // The priority does not say which pairs made the shape, so the mover's colour is read again
    // and the pairs are rebuilt from the live board. The board must therefore be unchanged since
    // the move was ranked.
    GameCandy* mover = CtlGridMap::getInstance()->getCandy(tip_.from);
    const CANDY_COLOR c = mover != nullptr ? mover->getColor() : CANDY_COLOR_NONE;
    const Pairs pairs = pairsAround(LiveCells{}, column(p), row(p));
    std::vector<engine::Vec2>& cells = tip_.cells;
    cells.clear();
    auto put = [&](std::initializer_list<std::pair<float, float>> offsets) {
        for (const auto& [dx, dy] : offsets) cells.push_back(at(p, dx, dy));
    };
    const bool vertical = dir == TIP_FROM_UP || dir == TIP_FROM_DOWN;
    switch (tip_.priority) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6:
            cells = {tip_.from, tip_.to};
            break;
        case 7:
            if (pairs.rowMid.found && vertical && c == pairs.rowMid.color) {
                put({{0, 0}, {-1, 0}, {-2, 0}, {1, 0}, {2, 0}});
            } else if (foundWith(pairs.columnMid, c) && !vertical) {
                put({{0, 0}, {0, -1}, {0, -2}, {0, 1}, {0, 2}});
            }
            break;
        case 8: {
            cells.push_back(p);
            // For a mover from above this adds the cells below, left and right of P; the loop
            // after it adds the second cell of each matching arm, here (0, 2). A side arm of two
            // adds a sixth cell. Two such arms would have ranked 7.
            for (const auto& step : kSteps) {
                const engine::Vec2 next = at(p, step[0], step[1]);
                if (next != tip_.from) cells.push_back(next);
            }
            const s_forbidden* arms[4] = {&pairs.up, &pairs.down, &pairs.left, &pairs.right};
            for (int side = 0; side < 4; ++side) {
                if (foundWith(*arms[side], c)) cells.push_back(at(p, 2 * kSteps[side][0], 2 * kSteps[side][1]));
            }
            break;
        }
        case 9: {
            cells.push_back(p);
            const s_forbidden* arms[4] = {&pairs.up, &pairs.down, &pairs.left, &pairs.right};
            // Only the two arms of the L match: for a mover from above with its side arm to the
            // left, the cells are P, two below and two to the left.
            for (int side = 0; side < 4; ++side) {
                if (!foundWith(*arms[side], c)) continue;
                cells.push_back(at(p, kSteps[side][0], kSteps[side][1]));
                cells.push_back(at(p, 2 * kSteps[side][0], 2 * kSteps[side][1]));
            }
            break;
        }
        case 10:
            // One side has two pieces and the other has one. When the pair above matches, rows y-2
            // to y+1 are listed. Pairs on both sides would have ranked 7, so the order of these
            // tests does not matter.
            if (foundWith(pairs.up, c)) {
                put({{0, 0}, {0, -1}, {0, -2}, {0, 1}});
            } else if (foundWith(pairs.down, c)) {
                put({{0, 0}, {0, -1}, {0, 1}, {0, 2}});
            }
            break;
        case 11:
            if (foundWith(pairs.left, c)) {
                put({{0, 0}, {-1, 0}, {-2, 0}, {1, 0}});
            } else if (foundWith(pairs.right, c)) {
                put({{0, 0}, {-1, 0}, {1, 0}, {2, 0}});
            }
            break;
        case 12: put({{0, 0}, {0, -1}, {-1, 0}, {-1, -1}}); break;
        case 13: put({{0, 0}, {0, -1}, {1, 0}, {1, -1}}); break;
        case 14: put({{0, 0}, {0, 1}, {-1, 0}, {-1, 1}}); break;
        case 15: put({{0, 0}, {0, 1}, {1, 0}, {1, 1}}); break;
        case 16:
            // The pair on the side the mover comes from contains the mover itself. Without the dir
            // tests a mover from above with its own colour behind it would be shown as a line that
            // the move breaks up.
            if (foundWith(pairs.up, c) && dir != TIP_FROM_UP) {
                put({{0, 0}, {0, -1}, {0, -2}});
            } else if (foundWith(pairs.down, c) && dir != TIP_FROM_DOWN) {
                put({{0, 0}, {0, 1}, {0, 2}});
            } else if (foundWith(pairs.left, c) && dir != TIP_FROM_LEFT) {
                put({{0, 0}, {-1, 0}, {-2, 0}});
            } else if (foundWith(pairs.right, c) && dir != TIP_FROM_RIGHT) {
                put({{0, 0}, {1, 0}, {2, 0}});
            } else if (foundWith(pairs.rowMid, c) && vertical) {
                put({{0, 0}, {-1, 0}, {1, 0}});
            } else if (foundWith(pairs.columnMid, c) && !vertical) {
                put({{0, 0}, {0, -1}, {0, 1}});
            }
            break;
        // Priority 999 lists no cells, so startAnimation animates only the piece at tip_.from.
        default:
            break;
    }
}

void CtlCandyIdel::setPieceHint(GameCandy* candy) {
    candy->playIdelAni();
    // Lower rows are drawn over higher ones: row 4 gets z-order 34. stopAnimation puts the saved
    // order back. The pointer is not tested here, so callers pass only pieces they have found.
    candy->setLocalZOrder(static_cast<int32_t>(candy->getLogicPos().y + 30.0f));
}

void CtlCandyIdel::startAnimation() {
    CtlGridMap* map = CtlGridMap::getInstance();
    if (GameCandy* mover = map->getCandy(tip_.from)) setPieceHint(mover);
    // In a line or square the target's own piece moves away, so it does not join the hint.
    const bool skipTarget = tip_.cells.size() > 2;
    for (const engine::Vec2& cell : tip_.cells) {
        // Priorities 0 to 6 list just the two swapped cells; there the target's piece is half of
        // the swap and is animated too.
        if (skipTarget && cell == tip_.to) continue;
        if (GameCandy* candy = map->getCandy(cell)) setPieceHint(candy);
    }
}

void CtlCandyIdel::stopAnimation() {
    CtlGridMap* map = CtlGridMap::getInstance();
    auto stop = [map](const engine::Vec2& cell) {
        GameCandy* candy = map->getCandy(cell);
        if (candy == nullptr) return;
        candy->stopAllActions();
        candy->stopIdelAni();
        candy->setLocalZOrder(candy->getSavedZOrder());
    };
    // Lines and squares list the target but not the cell the mover stands on, so that cell is
    // stopped on its own. A cell that has become empty is skipped.
    stop(tip_.from);
    for (const engine::Vec2& cell : tip_.cells) stop(cell);
}

// --- Placement for the reshuffle -------------------------------------------------------------------

bool CtlCandyIdel::matchesAny(const std::vector<s_forbidden>& forbidden, CANDY_COLOR color, int32_t mergeType) {
    // Colour and merge type both have to agree, so a piece of the same colour but another merge
    // type is not blocked. An empty list blocks nothing.
    return std::any_of(forbidden.begin(), forbidden.end(), [&](const s_forbidden& f) {
        return f.color == color && f.mergeType == mergeType;
    });
}

int32_t CtlCandyIdel::calcPosMathCandy(const std::vector<GameCandy*>& candies, const engine::Vec2& pos) const {
    // The pairs come from the live map, so a piece chosen for one cell counts for its neighbours
    // only once it has been set on the map.
    const std::vector<s_forbidden> forbidden = getForbiddenInfos(pos);
    for (size_t i = 0; i < candies.size(); ++i) {
        if (!matchesAny(forbidden, candies[i]->getColor(), candies[i]->getMergeType())) return static_cast<int32_t>(i);
    }
    return -1;
}

bool CtlCandyIdel::calcPosToExchange(GameCandy* a, const engine::Vec2& pos, const std::vector<engine::Vec2>& cells) {
    CtlGridMap* map = CtlGridMap::getInstance();
    // Read once, with A still on P. If Q lies next to P, a pair here may contain B itself, and B
    // is then refused. Accepting B stays right in that case, because A takes Q and its colour
    // differs from B's.
    const std::vector<s_forbidden> atP = getForbiddenInfos(pos);
    for (const engine::Vec2& q : cells) {
        if (q == pos) continue;
        GameCandy* b = map->getCandy(q);
        if (b == nullptr || b->getColor() == a->getColor()) continue;
        if (matchesAny(atP, b->getColor(), b->getMergeType())) continue;
        if (matchesAny(getForbiddenInfos(q), a->getColor(), a->getMergeType())) continue;
        // Map cell, logic position and screen position change together for both pieces; later
        // searches read the map, while the hint's z-order reads the logic position. B is already
        // held in a local, so overwriting Q first loses nothing.
        map->setCandy(q, a);
        map->setCandy(pos, b);
        a->updateLogicPos(q);
        b->updateLogicPos(pos);
        a->setPosition(map->getGridPosition(q));
        b->setPosition(map->getGridPosition(pos));
        return true;
    }
    return false;
}
