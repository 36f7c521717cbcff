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
    CANDY_COLOR color = CANDY_COLOR_NONE;  // read when the cell merges
    int32_t mergeType = 0;                 // read when the cell merges
    CANDY_TYPE kind = CANDY_TYPE_NONE;     // read when the cell holds an unlocked piece
    bool merges = false;                   // CtlGrid::canMerge (a piece is there)
    bool locked = false;                   // the tile is locked
    bool touchable = false;                // CtlGrid::canTouchMove
    bool unlockedPiece = false;            // not locked and holding a piece
    // Merge type and colour of a piece that may merge and has a merge type, else 0: two cells
    // make a pair when their keys are equal and not 0.
    uint64_t pairKey = 0;

    // One cell as the search sees it; an absent cell (null) reads as empty.
    static MoveSearchCell of(const CtlGrid* grid);
};

class MoveSearchBoard {
public:
    static constexpr int kMargin = 2;

    // Copies every cell of the board.
    void read(const CtlGridMap& map);
    // (x, y) may lie up to kMargin cells off the board.
    const MoveSearchCell& cell(int x, int y) const { return cells_[(y + kMargin) * kStride + x + kMargin]; }

private:
    static constexpr int kStride = CtlGridMap::COLUMNS + 2 * kMargin;
    std::array<MoveSearchCell, kStride*(CtlGridMap::ROWS + 2 * kMargin)> cells_{};
};
