/*
 * Finds same-colour lines through a set of changed cells and turns them into clears and special
 * candies. A pass runs in fixed steps: reset, queue the cells, collect rows, then columns, then
 * squares, join lines that touch into groups, decide one result per group, and carry them all out.
 * The steps pass data through member lists, so groups_ and results_ must stay parallel and board_
 * is set just while a pass runs. A swap of two specials takes a separate route: it exchanges the
 * pieces at once, then finishes in a callback when the movement ends.
 */
#include "Match3-Class/Controller/CtlCandyMerge.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/GridMergeBoard.h"
#include "Match3-Class/Controller/MergeBoard.h"
#include "Match3-Class/Efx/EfxCandyDie.h"
#include "Match3-Class/Efx/EfxCandyDieFactory.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/CtlTutorial.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

using engine::Vec2;

namespace {

// Stands for "no cell". Board coordinates start at 0, so comparing it with a cell of the board
// cannot match.
const Vec2 kNoCell{-1, -1};

// Columns run 0 to 8 and rows 0 to 9, so (8, 9) is the last cell accepted and (9, 0) is refused.
bool onBoard(const Vec2& cell) {
    return cell.x >= 0 && cell.x < CtlCandyMerge::kColumns && cell.y >= 0 && cell.y < CtlCandyMerge::kRows;
}

bool contains(const std::vector<Vec2>& cells, const Vec2& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The four 2x2 blocks that hold a centre cell, each visited row by row from the top.
constexpr int kSquareMasks[4][4][2] = {
    {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}},  // up-left
    {{0, -1}, {1, -1}, {0, 0}, {1, 0}},    // up-right
    {{-1, 0}, {0, 0}, {-1, 1}, {0, 1}},    // down-left
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},      // down-right
};
// The corner of each of those blocks, seen from the centre.
constexpr int kSquareCorners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// The cells of a group's lines in line order, a cell shared by two lines taken once.
std::vector<Vec2> uniqueCells(const std::vector<s_candyLine>& group) {
    // Counts a shared cell once per line, so this is an upper bound: a row and a column of three
    // that cross reserve six places and fill five.
    size_t total = 0;
    for (const s_candyLine& line : group) total += line.cells.size();
    std::vector<Vec2> cells;
    cells.reserve(total);
    for (const s_candyLine& line : group) {
        for (const Vec2& cell : line.cells) {
            if (!contains(cells, cell)) cells.push_back(cell);
        }
    }
    return cells;
}

bool isStripe(int32_t type) { return type == CANDY_TYPE_HOR || type == CANDY_TYPE_VER; }

// A range test on the enum's values, so it depends on their order: a value placed between these
// two ends counts as a rainbow light too, both here and where the swap finishes.
bool isRainbowLight(EFX_TYPE type) { return type >= EFX_TYPE_RAINBOW_CANDY && type <= EFX_TYPE_RAINBOW_HV; }

bool combinesWithRainbow(int32_t type) {
    const CANDY_TYPE* kinds = CANDY_RAINBOW_MATH_ARRAY;
    return std::find(kinds, kinds + candy_rainbow_math_array_len(), type) != kinds + candy_rainbow_math_array_len();
}

// These are the kinds inSpecialPath has a path for; any other kind gets false there, so a kind
// added here needs its case added there.
bool isPathSpecial(int32_t type) {
    return type == CANDY_TYPE_HOR || type == CANDY_TYPE_VER || type == CANDY_TYPE_BOMB;
}

// A plain candy at q lies in the path of the special p: a horizontal stripe's row, a vertical
// stripe's column, or within two cells of a bomb along its row or column.
bool inSpecialPath(int32_t specialType, const Vec2& p, const Vec2& q) {
    switch (specialType) {
        case CANDY_TYPE_HOR:
            return q.y == p.y;
        case CANDY_TYPE_VER:
            return q.x == p.x;
        case CANDY_TYPE_BOMB:
            // The bomb's path is a plus, not a square: from (4, 4) it takes in (6, 4) and (4, 2)
            // but not (5, 5).
            return (q.y == p.y && std::abs(q.x - p.x) <= 2) || (q.x == p.x && std::abs(q.y - p.y) <= 2);
        default:
            return false;
    }
}

}  // namespace

CtlCandyMerge* CtlCandyMerge::getInstance() {
    static CtlCandyMerge instance;
    return &instance;
}

void CtlCandyMerge::startCheckMerge(MergeBoard& board, const std::vector<Vec2>& cells) {
    // Returns before the reset, so an empty call leaves the groups and results of the previous
    // pass readable.
    if (cells.empty()) return;
    indices_.clear();
    for (const Vec2& cell : cells) {
        // Coordinates become row x 9 + column, 89 at most, which fits a byte. Cells off the board
        // are dropped here because their index could otherwise land on a different, valid cell:
        // (9, 0) would become 9, which is (0, 1).
        if (onBoard(cell)) indices_.push_back(static_cast<uint8_t>(static_cast<int>(cell.y) * kColumns + static_cast<int>(cell.x)));
    }
    runPass(board, indices_);
}

void CtlCandyMerge::startCheckMergeByIndex(MergeBoard& board, std::span<const uint8_t> boardIndices) {
    if (boardIndices.empty()) return;
    runPass(board, boardIndices);
}

void CtlCandyMerge::runPass(MergeBoard& board, std::span<const uint8_t> boardIndices) {
    // The steps reach the board through this pointer, so it must be set before queueCells, which
    // already reads colours. It is cleared on both ways out, since the board may be a local of the
    // caller.
    board_ = &board;
    // boardIndices can be a view of indices_, so the reset must leave that vector alone.
    resetPass();
    queueCells(boardIndices);
    // The order of these three calls is the order of found_: rows, then columns, then squares.
    // Grouping and the rules take the first line that fits, so swapping the calls can change which
    // special is born and where.
    getHorCandyLine();
    getVerCandyLine();
    getXCandyLine();
    // Most passes find nothing: without a line there is no group to build or execute.
    if (found_.empty()) {
        board_ = nullptr;
        return;
    }
    // Groups may still end up empty after this step, when each one was held back; the next two
    // steps then do nothing and the auto-merge flag stays as it was.
    makeLineGroup();
    calcMergeResult();
    doWork();
    board_ = nullptr;
}

// The colours a pass starts from: the ring cannot join a run, every board cell is still unread.
const std::array<int32_t, CtlCandyMerge::kPadCells>& CtlCandyMerge::unreadColors() {
    // Built once, at the first pass, and copied at the start of each pass from then on. With the
    // ring the grid is 11 x 12: cell (0, 0) has padded index 12 and cell (8, 9) has 119.
    static const std::array<int32_t, kPadCells> colors = [] {
        std::array<int32_t, kPadCells> fresh{};
        for (int pad = 0; pad < kPadCells; ++pad) {
            const int x = pad % kPadColumns - 1;
            const int y = pad / kPadColumns - 1;
            fresh[static_cast<size_t>(pad)] = x >= 0 && x < kColumns && y >= 0 && y < kRows ? kUnread : kNoRun;
        }
        return fresh;
    }();
    return colors;
}

// Clears the lists without giving up their storage, which later passes reuse. The colours must be
// reset as well, because the board changes between passes and a remembered colour would be stale.
void CtlCandyMerge::resetPass() {
    marks_.fill(0);
    checked_.clear();
    runColors_ = unreadColors();
    found_.clear();
    linePads_.clear();
    groups_.clear();
    results_.clear();
}

void CtlCandyMerge::queueCells(std::span<const uint8_t> boardIndices) {
    // Duplicates are dropped below, so the queue cannot outgrow the board and this reservation is
    // enough.
    checked_.reserve(kCells);
    for (const uint8_t index : boardIndices) {
        if (index >= kCells) continue;
        const int pad = padIndex(index % kColumns, index / kColumns);
        // Asking for the colour here also stores it, which lets the detection steps read
        // runColors_ directly for a queued cell. A cell that cannot join a run is left out, so a
        // centre never has the ring's value; with it, buildRun would match the ring and walk off
        // the grid.
        if ((marks_[static_cast<size_t>(pad)] & kQueued) != 0 || runColor(pad) == kNoRun) continue;
        marks_[static_cast<size_t>(pad)] |= kQueued;
        checked_.push_back(static_cast<uint8_t>(pad));
    }
    // The board hands its queue over row-major already; other callers may not.
    if (!std::is_sorted(checked_.begin(), checked_.end())) std::sort(checked_.begin(), checked_.end());
}

// Fills the colour cache on the first request for a cell; the cache is mutable so that the const
// detection helpers can do this. Padded index 27, for example, is column 27 % 11 - 1 = 4 and row
// 27 / 11 - 1 = 1.
int32_t CtlCandyMerge::readRunColor(int pad) const {
    // Column and row of each padded index, so that a read divides nothing.
    static constexpr auto kCellOfPad = [] {
        std::array<std::array<int8_t, 2>, kPadCells> cells{};
        for (int p = 0; p < kPadCells; ++p) {
            cells[static_cast<size_t>(p)] = {static_cast<int8_t>(p % kPadColumns - 1), static_cast<int8_t>(p / kPadColumns - 1)};
        }
        return cells;
    }();
    const auto [x, y] = kCellOfPad[static_cast<size_t>(pad)];
    const int32_t color = board_->mergeColorAt(x, y, kNoRun);
    runColors_[static_cast<size_t>(pad)] = color;
    return color;
}

// The centre has a colour, and the ring stops every run at the board's edge.
inline size_t CtlCandyMerge::buildRun(int centre, int step, RunCells& run) const {
    const int32_t color = runColors_[static_cast<size_t>(centre)];
    size_t length = 0;
    // Walks away from the centre, so these cells come out in reverse. A row run over columns 3 to
    // 6 with its centre at 5 gives 4, 3, 5, 6. The longest run is a full column of ten, exactly
    // the room in RunCells.
    for (int pad = centre - step; runColor(pad) == color; pad -= step) run[length++] = static_cast<uint8_t>(pad);
    run[length++] = static_cast<uint8_t>(centre);
    for (int pad = centre + step; runColor(pad) == color; pad += step) run[length++] = static_cast<uint8_t>(pad);
    return length;
}

// Stores one line: its cells go to the end of the shared pool, its mark onto each cell, and a bit
// per cell into a set used for the overlap test.
void CtlCandyMerge::addLine(const uint8_t* pads, size_t length, uint8_t straight, uint8_t taken) {
    FoundLine& line = found_.emplace_back();
    line.first = static_cast<uint16_t>(linePads_.size());
    line.length = static_cast<uint8_t>(length);
    line.straight = straight;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t pad = pads[i];
        marks_[pad] |= taken;
        linePads_.push_back(pad);
        // One bit per padded cell, spread over three 64-bit words: padded index 70 sets bit 6 of
        // word 1.
        line.cells[pad / 64] |= uint64_t{1} << (pad % 64);
    }
}

void CtlCandyMerge::addRuns(int step, uint8_t taken) {
    RunCells run;
    for (const uint8_t pad : checked_) {
        // A marked cell lies in a run of this direction that is already stored whole, so starting
        // from it again would add the same run twice. Row and column marks are separate, which
        // lets a cell belong to one of each.
        if ((marks_[pad] & taken) != 0) continue;
        // Most centres have their colour on neither side along the line.
        const int32_t color = runColors_[pad];
        if (runColor(pad - step) != color && runColor(pad + step) != color) continue;
        const size_t length = buildRun(pad, step, run);
        // A run of two leaves no mark and is simply measured again if its other cell is queued
        // too.
        if (length >= 3) addLine(run.data(), length, 1, taken);
    }
}

// Neighbours in a row are one padded index apart, neighbours in a column a whole padded row of 11.
void CtlCandyMerge::getHorCandyLine() { addRuns(1, kInRow); }

void CtlCandyMerge::getVerCandyLine() { addRuns(kPadColumns, kInColumn); }

void CtlCandyMerge::getXCandyLine() {
    for (const uint8_t pad : checked_) {
        // Tested once per centre, before its own squares are added, so the marks set below do not
        // stop the remaining masks. With a 3 x 2 block of one colour and its top middle cell
        // queued, both the down-left and the down-right square are found.
        if ((marks_[pad] & kInSquare) != 0) continue;
        const int32_t color = runColors_[pad];
        // A block needs the centre's colour beside it in its row and in its column before its
        // corner is asked. The runs have read those four cells already, and most centres have
        // the colour on neither side of one of the two lines.
        const bool left = runColor(pad - 1) == color;
        const bool right = runColor(pad + 1) == color;
        const bool up = runColor(pad - kPadColumns) == color;
        const bool down = runColor(pad + kPadColumns) == color;
        if (!(left || right) || !(up || down)) continue;
        // Every mask is tried, so one centre may give up to four squares.
        for (size_t m = 0; m < std::size(kSquareMasks); ++m) {
            // The corner table and the mask table are matched by index and must keep the same
            // order. For the up-right block side is 1 and upDown is -11, so the corner asked for
            // is pad - 10.
            const int side = kSquareCorners[m][0];
            const int upDown = kSquareCorners[m][1] * kPadColumns;
            if (!(side < 0 ? left : right) || !(upDown < 0 ? up : down) || runColor(pad + side + upDown) != color) {
                continue;
            }
            uint8_t block[4];
            for (size_t c = 0; c < 4; ++c) {
                // Keeps the mask's row-by-row order, which firstQueuedOfFour later relies on to
                // choose the birth cell.
                block[c] = static_cast<uint8_t>(pad + kSquareMasks[m][c][0] + kSquareMasks[m][c][1] * kPadColumns);
            }
            addLine(block, 4, 0, kInSquare);
        }
    }
}

Vec2 CtlCandyMerge::firstCommonCell(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (const Vec2& cell : a) {
        if (contains(b, cell)) return cell;
    }
    return kNoCell;
}

bool CtlCandyMerge::shareACell(const FoundLine& a, const FoundLine& b) {
    uint64_t common = 0;
    // A cell in both lines leaves its bit set in the AND of one word, so three word operations
    // replace a comparison of each cell with each other cell.
    for (size_t word = 0; word < a.cells.size(); ++word) common |= a.cells[word] & b.cells[word];
    return common != 0;
}

// Collects everything connected through shared cells, even indirectly: two rows that do not touch
// end up together when one column crosses both. Each line goes into exactly one group.
void CtlCandyMerge::makeLineGroup() {
    ungrouped_.clear();
    for (size_t line = 0; line < found_.size(); ++line) ungrouped_.push_back(static_cast<uint16_t>(line));
    while (!ungrouped_.empty()) {
        group_.clear();
        group_.push_back(ungrouped_.front());
        // Erasing keeps the rest in found_ order, so a group starts with its earliest line and
        // takes on new ones in a repeatable order.
        ungrouped_.erase(ungrouped_.begin());
        // The group grows while it is walked: every line joined is itself matched against the rest.
        for (size_t member = 0; member < group_.size(); ++member) {
            for (size_t i = 0; i < ungrouped_.size();) {
                // After an erase the next line has moved into position i, so i advances just when
                // nothing was taken.
                if (shareACell(found_[group_[member]], found_[ungrouped_[i]])) {
                    group_.push_back(ungrouped_[i]);
                    ungrouped_.erase(ungrouped_.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++i;
                }
            }
        }
        // A cell still settling holds the whole group back; it returns through the queue.
        if (groupHeldBack()) requeueGroup();
        else keepGroup();
    }
}

// One cell that can stop the merge is enough, whichever line of the group it lies in.
bool CtlCandyMerge::groupHeldBack() const {
    for (const uint16_t line : group_) {
        const FoundLine& found = found_[line];
        for (size_t i = 0; i < found.length; ++i) {
            const uint8_t pad = linePads_[found.first + i];
            if (board_->canStopMergeAt(columnOfPad(pad), rowOfPad(pad))) return true;
        }
    }
    return false;
}

// Hands back the cells of every line, not only those that were queued, so a later pass can find
// the whole group again. A cell shared by two lines is handed over once for each.
void CtlCandyMerge::requeueGroup() {
    for (const uint16_t line : group_) {
        const FoundLine& found = found_[line];
        for (size_t i = 0; i < found.length; ++i) {
            const uint8_t pad = linePads_[found.first + i];
            board_->requeueAt(columnOfPad(pad), rowOfPad(pad));
        }
    }
}

// Writes the compact lines out as board cells, keeping both the line order and the cell order,
// since the rules depend on them.
void CtlCandyMerge::keepGroup() {
    std::vector<s_candyLine>& group = groups_.emplace_back();
    group.reserve(group_.size());
    for (const uint16_t line : group_) {
        const FoundLine& found = found_[line];
        std::vector<Vec2> cells;
        cells.reserve(found.length);
        for (size_t i = 0; i < found.length; ++i) cells.push_back(cellOfPad(linePads_[found.first + i]));
        group.push_back(s_candyLine{std::move(cells), found.straight});
    }
}

void CtlCandyMerge::calcMergeResult() {
    for (const auto& group : groups_) {
        // Must come before doWork, which reads the spared marks to decide what to beat.
        spareCandiesInSpecialPaths(group);
        results_.push_back(decide(group));
    }
    // All honey flags are taken before any group is executed, so clearing one group cannot alter
    // the answer for another. It follows the decisions because each of those supplies a fresh
    // result with the flag off.
    for (size_t i = 0; i < groups_.size(); ++i) results_[i].honey = groupHasHoney(groups_[i]);
}

void CtlCandyMerge::spareCandiesInSpecialPaths(const std::vector<s_candyLine>& group) {
    const std::vector<Vec2> cells = uniqueCells(group);
    for (const Vec2& p : cells) {
        const int32_t specialType = board_->getType(p);
        // A special on a locked tile spares nothing, so the candies in its path are beaten in the
        // ordinary way.
        if (!isPathSpecial(specialType) || board_->isTileLock(p)) continue;
        for (const Vec2& q : cells) {
            // Just plain candies are spared; another special in the path is still beaten itself.
            // In a row of three with a horizontal stripe in the middle, the two plain neighbours
            // are spared and the stripe is beaten.
            if (board_->getType(q) == CANDY_TYPE_NORMAL && inSpecialPath(specialType, p, q)) board_->setSpared(q);
        }
    }
}

s_merge_result CtlCandyMerge::decide(const std::vector<s_candyLine>& group) const {
    s_merge_result result;
    // The first rule that yields wins, so a run of five crossed by a run of three gives a rainbow,
    // not a bomb. A rule that fails leaves the result untouched, which is why one object can be
    // handed from rule to rule.
    if (rainbowRule(group, result) || bombRule(group, result) || stripeRule(group, result) ||
        squareRule(group, result)) {
        return result;
    }
    return s_merge_result{};
}

bool CtlCandyMerge::yieldAt(const Vec2& cell, CANDY_TYPE type, s_merge_result& result) const {
    // Refusing here does not end the decision: the caller returns false and the next rule is tried
    // on the same group.
    if (board_->getMergeType(cell) == 0) return false;
    result.type = type;
    result.color = static_cast<CANDY_COLOR>(board_->getColor(cell));
    result.pos = cell;
    return true;
}

bool CtlCandyMerge::rainbowRule(const std::vector<s_candyLine>& group, s_merge_result& result) const {
    // Squares have four cells, so a line this long is a straight run and comparing its first two
    // cells tells its direction.
    auto longLine = std::find_if(group.begin(), group.end(), [](const s_candyLine& line) { return line.cells.size() >= 5; });
    if (longLine == group.end()) return false;
    const std::vector<Vec2>& cells = longLine->cells;
    const bool columnRun = cells[0].x == cells[1].x;
    // The lowest column (row) among the first five cells, then two cells further along the run:
    // the middle of a run of five.
    Vec2 start = cells[0];
    // The cells are not in board order, hence the search. A row run over columns 2 to 6 with its
    // centre at 5 reads 4, 3, 2, 5, 6; the lowest is 2, so the birth column is 4. A longer run
    // extends at least four cells past this start, so the birth cell is always within it.
    for (size_t i = 1; i < 5; ++i) {
        if (columnRun ? cells[i].y < start.y : cells[i].x < start.x) start = cells[i];
    }
    const Vec2 birth = columnRun ? Vec2(start.x, start.y + 2) : Vec2(start.x + 2, start.y);
    if (!yieldAt(birth, CANDY_TYPE_RAINBOW, result)) return false;
    // The colour was read at the birth cell, but the position is the one the board reports for its
    // candy. executeGroup compares the group's cells with this position.
    result.pos = board_->getCandyLogicPos(birth);
    return true;
}

bool CtlCandyMerge::bombRule(const std::vector<s_candyLine>& group, s_merge_result& result) const {
    const s_candyLine* straight[2] = {nullptr, nullptr};
    int found = 0;
    // Takes the first two straight lines of the group and ignores further ones.
    for (const s_candyLine& line : group) {
        if (line.straight && found < 2) straight[found++] = &line;
    }
    if (found < 2) return false;
    const Vec2 shared = firstCommonCell(straight[0]->cells, straight[1]->cells);
    // Two runs can be in one group without crossing: rows over columns 0 to 2 and 1 to 3, one
    // above the other, may be joined by the square at columns 1 and 2. No bomb is born then, and
    // the later rules decide.
    if (shared == kNoCell) return false;
    return yieldAt(shared, CANDY_TYPE_BOMB, result);
}

bool CtlCandyMerge::stripeRule(const std::vector<s_candyLine>& group, s_merge_result& result) const {
    // Exactly four cells: a run of five whose rainbow was refused does not fall back to a stripe
    // from that run.
    auto line = std::find_if(group.begin(), group.end(),
                             [](const s_candyLine& l) { return l.straight && l.cells.size() == 4; });
    if (line == group.end()) return false;
    // A column run gives a horizontal stripe, a row run a vertical one.
    const bool columnRun = line->cells[0].x == line->cells[2].x;
    return yieldAt(firstQueuedOfFour(*line), columnRun ? CANDY_TYPE_HOR : CANDY_TYPE_VER, result);
}

// Comes last, so a group with a square gives this special only when its straight runs gave none.
bool CtlCandyMerge::squareRule(const std::vector<s_candyLine>& group, s_merge_result& result) const {
    auto square = std::find_if(group.begin(), group.end(), [](const s_candyLine& l) { return !l.straight; });
    if (square == group.end()) return false;
    return yieldAt(firstQueuedOfFour(*square), CANDY_TYPE_X, result);
}

Vec2 CtlCandyMerge::firstQueuedOfFour(const s_candyLine& line) const {
    // For a row over columns 3 to 6 with just column 5 queued, the order is 4, 3, 5, 6 and the
    // birth cell is 5. If none of the first three was queued, the fourth must be, because each
    // line was found from a queued cell it contains.
    for (size_t i = 0; i < 3; ++i) {
        if (isChecked(line.cells[i])) return line.cells[i];
    }
    return line.cells[3];
}

bool CtlCandyMerge::groupHasHoney(const std::vector<s_candyLine>& group) const {
    for (const s_candyLine& line : group) {
        for (const Vec2& cell : line.cells) {
            if (board_->hasHoney(cell)) return true;
        }
    }
    return false;
}

void CtlCandyMerge::doWork() {
    // Every group is beaten before the first merge effect starts, so no effect begins on a
    // half-processed board.
    for (size_t i = 0; i < groups_.size(); ++i) executeGroup(groups_[i], results_[i]);
    for (const s_merge_result& result : results_) {
        if (result.type != CANDY_TYPE_NONE) board_->startMergeEfx(result.pos, result.type, result.color);
    }
    if (!groups_.empty()) autoMerge_ = true;
}

void CtlCandyMerge::executeGroup(const std::vector<s_candyLine>& group, const s_merge_result& result) {
    const bool makesSpecial = result.type != CANDY_TYPE_NONE;
    const Vec2 birth = makesSpecial ? result.pos : kNoCell;
    // Shared cells are taken once, so the crossing of two runs is beaten a single time.
    for (const Vec2& cell : uniqueCells(group)) {
        board_->setNeedBeatNaber(cell);
        // Read before the cell is touched, since the calls below act on the candy this asks about.
        const bool hasCandy = board_->hasCandy(cell);
        // Handled before the spared test, so the birth cell is beaten even when it lies in a
        // special's path. It is also the one cell whose beat passes true.
        if (cell == birth) {
            if (!hasCandy) continue;
            if (result.honey) board_->honeyEffect(cell);
            board_->setMerging(cell, birth);
            board_->beat(cell, true);
            continue;
        }
        // Comes before the spared test, so a spared candy still gets the birth cell as its merge
        // target although it is not beaten here.
        if (hasCandy && makesSpecial) board_->setMerging(cell, birth);
        // A spared candy is cleared by the special's own effect.
        if (board_->isSpared(cell)) continue;
        if (result.honey) board_->honeyEffect(cell);
        board_->beat(cell, false);
    }
}

bool CtlCandyMerge::canMerge(const MergeBoard& board, const Vec2& cell) {
    // Tests the board limits before each read, so the callers below may pass cells beyond the
    // edge. An empty first cell fails at once and gives no colour to compare.
    auto sameColor = [&board](std::initializer_list<Vec2> cells) {
        const Vec2& first = *cells.begin();
        if (!onBoard(first) || !board.hasCandy(first)) return false;
        const int32_t color = board.getColor(first);
        return std::all_of(cells.begin(), cells.end(), [&](const Vec2& c) {
            return onBoard(c) && board.hasCandy(c) && board.getColor(c) == color;
        });
    };
    const float x = cell.x;
    const float y = cell.y;
    // Tries the three windows of three that contain the cell: for column 4 these are 3 to 5, 4 to
    // 6 and 2 to 4.
    for (float cx : {x, x + 1, x - 1}) {
        if (sameColor({Vec2(cx - 1, y), Vec2(cx, y), Vec2(cx + 1, y)})) return true;
    }
    for (float cy : {y, y + 1, y - 1}) {
        if (sameColor({Vec2(x, cy - 1), Vec2(x, cy), Vec2(x, cy + 1)})) return true;
    }
    constexpr int kCorners[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    for (const auto& corner : kCorners) {
        const float dx = static_cast<float>(corner[0]);
        const float dy = static_cast<float>(corner[1]);
        // The cell itself, its diagonal neighbour and the two cells between them make up the
        // square towards that corner.
        if (sameColor({Vec2(x, y), Vec2(x + dx, y + dy), Vec2(x + dx, y), Vec2(x, y + dy)})) return true;
    }
    return false;
}


void CtlCandyMerge::startCheckMerge(const std::vector<CtlGrid*>& cells) {
    std::vector<Vec2> positions;
    positions.reserve(cells.size());
    for (CtlGrid* grid : cells) {
        if (grid) positions.push_back(grid->getLogicPos());
    }
    // A local board is enough because the pass is synchronous and drops its pointer before
    // returning.
    GridMergeBoard board;
    startCheckMerge(board, positions);
}

bool CtlCandyMerge::canMerge(const Vec2& cell) {
    GridMergeBoard board;
    return canMerge(board, cell);
}

// --- Special + special swaps ----------------------------------------------------------------

EFX_TYPE CtlCandyMerge::getSpeMergeType(int32_t a, int32_t b) {
    // Accepts the two kinds in either order, so each combination needs one test.
    auto pair = [a, b](auto isFirst, auto isSecond) { return (isFirst(a) && isSecond(b)) || (isFirst(b) && isSecond(a)); };
    auto stripe = [](int32_t k) { return isStripe(k); };
    auto bomb = [](int32_t k) { return k == CANDY_TYPE_BOMB; };
    auto square = [](int32_t k) { return k == CANDY_TYPE_X; };
    auto rainbow = [](int32_t k) { return k == CANDY_TYPE_RAINBOW; };
    const bool anyHor = a == CANDY_TYPE_HOR || b == CANDY_TYPE_HOR;
    if (pair(stripe, stripe)) return EFX_TYPE_SMALL_CROSS;
    // The other piece is a bomb, so anyHor gives the direction of the single stripe. Two stripes
    // give the small cross whatever their directions.
    if (pair(stripe, bomb)) return anyHor ? EFX_TYPE_BIG_CROSS_HOR : EFX_TYPE_BIG_CROSS_VER;
    if (pair(bomb, bomb)) return EFX_TYPE_BIG_BOMB;
    if (pair(stripe, square)) return anyHor ? EFX_TYPE_X_H : EFX_TYPE_X_V;
    if (pair(bomb, square)) return EFX_TYPE_X_BOMB;
    if (pair(square, square)) return EFX_TYPE_X_X;
    if (!rainbow(a) && !rainbow(b)) return EFX_TYPE_NONE;
    // With two rainbows the partner is the second one, which reaches its own case below if the
    // array allows it.
    const int32_t partner = rainbow(a) ? b : a;
    if (!combinesWithRainbow(partner)) return EFX_TYPE_NONE;
    switch (partner) {
        case CANDY_TYPE_NORMAL: case CANDY_TYPE_24: return EFX_TYPE_RAINBOW_CANDY;
        case CANDY_TYPE_BOMB: return EFX_TYPE_RAINBOW_BOMB;
        case CANDY_TYPE_X: return EFX_TYPE_RAINBOW_X;
        case CANDY_TYPE_HOR: case CANDY_TYPE_VER: return EFX_TYPE_RAINBOW_HV;
        case CANDY_TYPE_RAINBOW: return EFX_TYPE_RAINBOW_RAINBOW;
        default: return EFX_TYPE_NONE;
    }
}

void CtlCandyMerge::orderSpeRecords(EFX_TYPE type, const s_candy_mes& a, const s_candy_mes& b, s_candy_mes& first,
                                    s_candy_mes& second) {
    if (type == EFX_TYPE_RAINBOW_RAINBOW) {
        // The piece that came from the target cell leads.
        first = b;
        second = a;
    } else if (isRainbowLight(type)) {
        const bool aIsRainbow = a.type == CANDY_TYPE_RAINBOW;
        // The rainbow leads whichever piece was dragged; finishSpeMerge depends on this when it
        // beats the cell of the first record.
        first = aIsRainbow ? a : b;
        second = aIsRainbow ? b : a;
    } else {
        first = a;
        second = b;
    }
}

bool CtlCandyMerge::processSpeMerge(const Vec2& from, const Vec2& to) {
    CtlGridMap* map = CtlGridMap::getInstance();
    GameCandy* a = map->getCandy(from);
    GameCandy* b = map->getCandy(to);
    // All refusals come before the first change, so a false return leaves both pieces and cells as
    // they were.
    if (a == nullptr || b == nullptr) return false;
    const EFX_TYPE type = getSpeMergeType(a->getType(), b->getType());
    if (type == EFX_TYPE_NONE) return false;

    // The records describe the pieces after the swap.
    const s_candy_mes mesA{to.x, to.y, a->getType(), a->getColor(), a->getData()};
    const s_candy_mes mesB{from.x, from.y, b->getType(), b->getColor(), b->getData()};
    s_candy_mes first{};
    s_candy_mes second{};
    orderSpeRecords(type, mesA, mesB, first, second);

    // Both pieces stay marked and both cells busy until finishSpeMerge runs at the end of the
    // exchange.
    a->setSpe(true);
    b->setSpe(true);
    for (const Vec2& cell : {from, to}) {
        if (CtlGrid* grid = map->getCtlGrid(cell)) grid->setNeedBeatNaber();
        map->setState(cell, GRID_STATE_BUSY);
    }
    const ZEL_DIR dir = IG_TileMap::getDir(from, to);
    // The map holds the exchanged pieces from here on, while the sprites still have to travel.
    // This matches the records, which already give the new cells.
    map->setCandy(from, b);
    map->setCandy(to, a);
    const int z = std::max(a->getLocalZOrder(), b->getLocalZOrder());
    a->setLocalZOrder(z + 1);
    b->setLocalZOrder(z);

    // The swap layout only lends its movement; it is never shown.
    IG_TileMap* view = M3GVar::_IG_TileMap;
    QCoreLayer* layout = layoutLayerOrEmpty("efx_exchange_candy_ok");
    auto moveOf = [&](const Vec2& start, const Vec2& end) -> engine::FiniteTimeAction* {
        // Without a view the pieces jump to their places through a move of zero duration, so the
        // sequence and its callback still run.
        if (view) return view->getEaseMoveAction(start, end, dir, layout);
        return engine::MoveTo::create(0, map->getGridPosition(end));
    };
    a->runAction(moveOf(from, to));
    // Only this piece's sequence carries the callback, so the exchange finishes once. The lambda
    // copies its values because the locals are gone by the time it runs.
    b->runAction(engine::Sequence::create(
        moveOf(to, from),
        engine::CallFunc::create([type, from, to, dir, first, second] { finishSpeMerge(type, from, to, dir, first, second); })));
    return true;
}

void CtlCandyMerge::finishSpeMerge(EFX_TYPE type, const Vec2& from, const Vec2& to, ZEL_DIR dir, const s_candy_mes& first,
                                   const s_candy_mes& second) {
    // Runs later than the swap, so the pieces are looked up again by cell instead of being kept as
    // pointers.
    CtlGridMap* map = CtlGridMap::getInstance();
    // One infecting cell is enough to give both cells the honey effect, and this is asked before
    // either piece is beaten.
    if (map->canInfectHoney(from) || map->canInfectHoney(to)) {
        map->honeyEffect(from);
        map->honeyEffect(to);
    }
    map->setState(from, GRID_STATE_STAND);
    map->setState(to, GRID_STATE_STAND);
    if (isRainbowLight(type)) {
        // Only the rainbow goes; its partner stays for the rainbow's light to act on.
        const Vec2 rainbowCell(first.x, first.y);
        // If a rainbow is dragged from (2, 3) to (3, 3), its record holds (3, 3): that cell is
        // beaten, and the partner now at (2, 3) loses its mark.
        map->beat(rainbowCell, true);
        if (GameCandy* partner = map->getCandy(Vec2(second.x, second.y))) partner->setSpe(false);
    } else {
        map->beat(from, true);
        map->beat(to, true);
    }
    // The effect works from the records, so it can start although the pieces they describe have
    // already been beaten. With no effect for the type, the counting and the tutorial step still
    // follow.
    if (EfxCandyDie* effect = EfxCandyDieFactory::create(type)) {
        effect->setDir(dir);
        effect->start(first, second);
    }
    building::CtlSdkEvent::getInstance()->addComboPropNum();
    if (CtlTutorial::getInstance()->getCurrentTutorial() != nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("EVENT_TUTORIAL_NEXTSTEP");
    }
}
