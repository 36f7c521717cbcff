#pragma once
// What the move search asks of a cell, in one small value: whether its pair checks see a piece
// that may merge (with the piece's merge type and colour), whether a touch may move its piece,
// and the kind of the piece when the cell is not locked. The search reads the whole board into
// this form once and then runs on plain memory, with no grid look-ups or calls into the pieces.
// Cells off the board (two all round) read as empty. Engine thread only.
#include <array>
#include <cstdint>

#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Grid/CtlGridMap.h"

class CtlGrid;

struct MoveSearchCell {
    // What the search's questions test together, as bits of `roles`.
    enum Role : uint8_t {
        MOVER = 1,            // may merge and is not locked: its piece can enter a neighbour
        RAINBOW = 2,          // an unlocked rainbow
        SPECIAL = 4,          // an unlocked stripe, square or bomb
        RAINBOW_PARTNER = 8,  // an unlocked piece a rainbow swaps with
    };

    // Merge type and colour of a piece that may merge and has a merge type, else 0: two cells
    // make a pair when their keys are equal and not 0.
    uint64_t pairKey = 0;
    CANDY_COLOR color = CANDY_COLOR_NONE;  // read when the cell merges
    int32_t mergeType = 0;                 // read when the cell merges
    CANDY_TYPE kind = CANDY_TYPE_NONE;     // read when the cell holds an unlocked piece
    bool merges = false;                   // CtlGrid::canMerge (a piece is there)
    bool locked = false;                   // the tile is locked
    bool touchable = false;                // CtlGrid::canTouchMove
    bool unlockedPiece = false;            // not locked and holding a piece
    uint8_t roles = 0;

    bool is(Role role) const { return (roles & role) != 0; }

    // One cell as the search sees it; an absent cell (null) reads as empty.
    static MoveSearchCell of(const CtlGrid* grid);
};

// Both cells may merge and hold pieces of one merge type (not 0) and one colour: the pair's key,
// else 0.
inline uint64_t pairKeyOf(const MoveSearchCell& a, const MoveSearchCell& b) {
    return a.pairKey == b.pairKey ? a.pairKey : 0;
}

// A pair key's colour as one bit of a set of colours (colour mod 64), 0 for no pair.
inline uint64_t colourBitOf(uint64_t pairKey) {
    return pairKey == 0 ? 0 : uint64_t{1} << (static_cast<uint32_t>(pairKey) & 63);
}

class MoveSearchBoard {
public:
    static constexpr int kMargin = 2;
    static constexpr int kStride = CtlGridMap::COLUMNS + 2 * kMargin;

    // Copies every cell of the board and finds its pairs.
    void read(const CtlGridMap& map);
    // (x, y) may lie up to kMargin cells off the board.
    static constexpr int indexOf(int x, int y) { return (y + kMargin) * kStride + x + kMargin; }
    const MoveSearchCell& cell(int x, int y) const { return cells_[indexOf(x, y)]; }

    // The colour bit (colourBitOf) of the pair of the cell of the index with its neighbour to the
    // right, with its neighbour below (up to one cell into the margin), of its neighbours left
    // and right, and of its neighbours above and below (on the board). Indices as indexOf gives.
    uint64_t pairColourRight(int index) const { return right_[index]; }
    uint64_t pairColourBelow(int index) const { return below_[index]; }
    uint64_t pairColourAcrossRow(int index) const { return acrossRow_[index]; }
    uint64_t pairColourAcrossColumn(int index) const { return acrossColumn_[index]; }

private:
    static constexpr int kCells = kStride * (CtlGridMap::ROWS + 2 * kMargin);

    std::array<MoveSearchCell, kCells> cells_{};
    std::array<uint64_t, kCells> right_{};
    std::array<uint64_t, kCells> below_{};
    std::array<uint64_t, kCells> acrossRow_{};
    std::array<uint64_t, kCells> acrossColumn_{};
};
