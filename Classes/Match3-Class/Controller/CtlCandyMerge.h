#pragma once
// Turns same-colour runs on the board into clears and special candies. The board update hands it
// the cells whose pieces changed once per frame; one pass then finds the rows, columns and 2x2
// squares through those cells, joins the ones that share a cell into groups, decides per group
// which special is born and where, beats the matched cells and starts the merge animations.
// A pass is synchronous; its lists stay filled until the next pass clears them.
//
// It also turns a swap of two specials into their combination effect, keeps the flag telling
// whether a merge already ran since the player's last swap, and answers the tutorial's question
// whether a cell forms a match. Engine thread only.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Match3-Class/Candy/CandyDefine.h"
#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Common/ZelDir.h"
#include "Match3-Class/Efx/EfxDefine.h"
#include "engine/base/Geometry.h"

class CtlGrid;
class MergeBoard;

// One detected run: a row or column run (straight) or a 2x2 square. The cell order is fixed by
// the detection and decides where specials are born.
struct s_candyLine {
    std::vector<engine::Vec2> cells;
    uint8_t straight = 1;
};

// The decision for one group: the special to create (type 0: only cleared), its colour and birth
// cell, and whether any cell of the group lies on honey.
struct s_merge_result {
    CANDY_TYPE type = CANDY_TYPE_NONE;
    CANDY_COLOR color = CANDY_COLOR_NONE;
    engine::Vec2 pos{-1, -1};
    bool honey = false;
};

class CtlCandyMerge {
public:
    static constexpr int kColumns = 9;
    static constexpr int kRows = 10;
    static constexpr int kCells = kColumns * kRows;

    static CtlCandyMerge* getInstance();

    // One pass over the real board's cells (row-major, each once). An empty list does nothing.
    void startCheckMerge(const std::vector<CtlGrid*>& cells);
    // The same pass over any board.
    void startCheckMerge(MergeBoard& board, const std::vector<engine::Vec2>& cells);
    // The same pass over the cells of these board indices (row x kColumns + column), for the board
    // update, which hands its queue over row-major.
    void startCheckMergeByIndex(MergeBoard& board, std::span<const uint8_t> boardIndices);

    // True once a pass has executed a group since the last reset (the player's swap).
    bool isAutoMerge() const { return autoMerge_; }
    void resetAutoMerge() { autoMerge_ = false; }

    // A swap of two specials, the dragged cell first: true when the pair forms a combination and
    // its exchange has started; false (nothing changed) otherwise.
    bool processSpeMerge(const engine::Vec2& from, const engine::Vec2& to);

    // The tutorial's quick test: does the cell form a run of three or a square with its
    // neighbours, by presence and colour alone.
    bool canMerge(const engine::Vec2& cell);
    static bool canMerge(const MergeBoard& board, const engine::Vec2& cell);

    // The combination of two swapped kinds (either order), EFX_TYPE_NONE for a pair without one.
    // A rainbow combines only with the kinds of CANDY_RAINBOW_MATH_ARRAY.
    static EFX_TYPE getSpeMergeType(int32_t kindA, int32_t kindB);
    // The records the combination effect starts with, from the pieces after the swap: a is the
    // dragged piece, now at `to`; b the other one, now at `from`.
    static void orderSpeRecords(EFX_TYPE type, const s_candy_mes& a, const s_candy_mes& b, s_candy_mes& first,
                                s_candy_mes& second);

    // The first cell of a, in a's order, that also lies in b; (-1, -1) when none.
    static engine::Vec2 firstCommonCell(const std::vector<engine::Vec2>& a, const std::vector<engine::Vec2>& b);

    // What the last pass found, for the tests and the benchmark: the groups it executed.
    const std::vector<std::vector<s_candyLine>>& getGroups() const { return groups_; }
    const std::vector<s_merge_result>& getResults() const { return results_; }

private:
    CtlCandyMerge() = default;

    // The detection works on a padded grid: one ring of cells that cannot join a run around the
    // board, so a run ends at the edge without a bounds test. Padded index (y + 1) x kPadColumns +
    // x + 1; row-major order is the same as on the board.
    static constexpr int kPadColumns = kColumns + 2;
    static constexpr int kPadCells = kPadColumns * (kRows + 2);
    static int padIndex(int x, int y) { return (y + 1) * kPadColumns + x + 1; }
    static int padIndex(const engine::Vec2& cell) { return padIndex(static_cast<int>(cell.x), static_cast<int>(cell.y)); }
    static int columnOfPad(int pad) { return pad % kPadColumns - 1; }
    static int rowOfPad(int pad) { return pad / kPadColumns - 1; }
    static engine::Vec2 cellOfPad(int pad) {
        return {static_cast<float>(columnOfPad(pad)), static_cast<float>(rowOfPad(pad))};
    }
    bool isChecked(const engine::Vec2& cell) const { return (marks_[static_cast<size_t>(padIndex(cell))] & kQueued) != 0; }
    static const std::array<int32_t, kPadCells>& unreadColors();
    void runPass(MergeBoard& board, std::span<const uint8_t> boardIndices);
    void resetPass();
    void queueCells(std::span<const uint8_t> boardIndices);
    // The colour the cell of that padded index joins runs with, or kNoRun when it cannot join one
    // (the ring too). The detection steps only read the board, so each cell is asked once per pass.
    int32_t runColor(int pad) const {
        const int32_t color = runColors_[static_cast<size_t>(pad)];
        return color != kUnread ? color : readRunColor(pad);
    }
    int32_t readRunColor(int pad) const;
    // Room for the longest run, a full column, as padded indices.
    using RunCells = std::array<uint8_t, kRows>;
    // A straight run through the centre cell of that padded index, `step` apart: the cells before
    // it nearest first, the centre, then the cells after it in order. Returns its length.
    size_t buildRun(int centre, int step, RunCells& run) const;
    // The steps of a pass, in this order.
    void getHorCandyLine();
    void getVerCandyLine();
    void getXCandyLine();
    void makeLineGroup();
    void calcMergeResult();
    void doWork();
    // The detection's lines are kept in compact form, their cells in one pool, so that a pass
    // allocates nothing for the lines it finds; only a group that is executed is written out as
    // s_candyLine cells.
    using PadCells = std::array<uint64_t, (kPadCells + 63) / 64>;
    struct FoundLine {
        uint16_t first = 0;  // its first cell in linePads_
        uint8_t length = 0;
        uint8_t straight = 1;
        PadCells cells{};
    };
    // `taken` is the mark the line leaves on its cells.
    void addLine(const uint8_t* pads, size_t length, uint8_t straight, uint8_t taken);
    static bool shareACell(const FoundLine& a, const FoundLine& b);
    bool groupHeldBack() const;
    void requeueGroup();
    void keepGroup();
    void addRuns(int step, uint8_t taken);
    void spareCandiesInSpecialPaths(const std::vector<s_candyLine>& group);
    s_merge_result decide(const std::vector<s_candyLine>& group) const;
    // The rules in order; each yields only when the chosen cell's piece has a merge type.
    bool rainbowRule(const std::vector<s_candyLine>& group, s_merge_result& result) const;
    bool bombRule(const std::vector<s_candyLine>& group, s_merge_result& result) const;
    bool stripeRule(const std::vector<s_candyLine>& group, s_merge_result& result) const;
    bool squareRule(const std::vector<s_candyLine>& group, s_merge_result& result) const;
    bool yieldAt(const engine::Vec2& cell, CANDY_TYPE type, s_merge_result& result) const;
    // The first of the first three cells that was queued, else the fourth.
    engine::Vec2 firstQueuedOfFour(const s_candyLine& line) const;
    bool groupHasHoney(const std::vector<s_candyLine>& group) const;
    void executeGroup(const std::vector<s_candyLine>& group, const s_merge_result& result);
    // The end of a special swap's exchange: the cells rest, the pieces are hit and the
    // combination effect starts.
    static void finishSpeMerge(EFX_TYPE type, const engine::Vec2& from, const engine::Vec2& to, ZEL_DIR dir,
                               const s_candy_mes& first, const s_candy_mes& second);

    static constexpr int32_t kUnread = static_cast<int32_t>(0x80808080u);
    static constexpr int32_t kNoRun = INT32_MIN + 1;

    MergeBoard* board_ = nullptr;
    // What the pass knows of each cell, by padded index: queued, and the kinds of line it lies in.
    static constexpr uint8_t kQueued = 1;
    static constexpr uint8_t kInRow = 2;
    static constexpr uint8_t kInColumn = 4;
    static constexpr uint8_t kInSquare = 8;
    std::array<uint8_t, kPadCells> marks_{};
    // The padded indices of the checked cells, row-major.
    std::vector<uint8_t> checked_;
    // The run colour of each cell, by padded index, as far as the pass has read the board.
    mutable std::array<int32_t, kPadCells> runColors_{};
    // The pass's board indices, kept so that a pass from positions allocates nothing.
    std::vector<uint8_t> indices_;
    // The lines found, in the order found, and the cells of all of them as padded indices.
    std::vector<FoundLine> found_;
    std::vector<uint8_t> linePads_;
    // Lines not yet in a group, and the group being built, as indices into found_.
    std::vector<uint16_t> ungrouped_;
    std::vector<uint16_t> group_;
    std::vector<std::vector<s_candyLine>> groups_;
    std::vector<s_merge_result> results_;
    bool autoMerge_ = false;
};
