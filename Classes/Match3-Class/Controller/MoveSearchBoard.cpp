/*
 * Turns the live grid into a flat array of small cell values and derives the pair tables from it.
 * read() has to fill the cells before the tables, which look at nothing else. The margin cells are
 * never written and stay empty, so neighbours at the edge need no bounds checks.
 */
#include "Match3-Class/Controller/MoveSearchBoard.h"

#include <algorithm>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Grid/CtlGrid.h"

namespace {

bool inKinds(const CANDY_TYPE* kinds, int32_t count, CANDY_TYPE kind) {
    return std::find(kinds, kinds + count, kind) != kinds + count;
}

uint8_t rolesOfKind(CANDY_TYPE kind) {
    uint8_t roles = 0;
    if (kind == CANDY_TYPE_RAINBOW) roles |= MoveSearchCell::RAINBOW;
    if (inKinds(CANDY_SPE_MERGE_TYPE_ARRAY, candy_spe_merge_type_array_len(), kind)) roles |= MoveSearchCell::SPECIAL;
    if (inKinds(CANDY_RAINBOW_MATH_ARRAY, candy_rainbow_math_array_len(), kind)) roles |= MoveSearchCell::RAINBOW_PARTNER;
    return roles;
}

// The roles of an unlocked piece of the kind, from a table for the usual kinds.
uint8_t rolesOfUnlockedPiece(CANDY_TYPE kind) {
    constexpr int kTabled = 64;
    // Built once, on the first call; kinds outside 0 to 63 are worked out each time.
    static const std::array<uint8_t, kTabled> table = [] {
        std::array<uint8_t, kTabled> roles{};
        for (int k = 0; k < kTabled; ++k) roles[k] = rolesOfKind(static_cast<CANDY_TYPE>(k));
        return roles;
    }();
    return kind >= 0 && kind < kTabled ? table[kind] : rolesOfKind(kind);
}

}  // namespace

MoveSearchCell MoveSearchCell::of(const CtlGrid* grid) {
    MoveSearchCell cell;
    if (grid == nullptr) return cell;
    const CtlGrid::SwapFacts facts = grid->swapFacts();
    // Taken before the piece is tested, so a locked cell without a piece still reads as locked.
    cell.locked = facts.locked;
    GameCandy* piece = grid->getCandy();
    if (piece == nullptr) return cell;
    cell.merges = facts.merges;
    cell.touchable = facts.touchable;
    cell.unlockedPiece = !cell.locked;
    if (cell.merges) {
        cell.color = piece->getColor();
        cell.mergeType = piece->getMergeType();
        if (cell.mergeType != 0) {
            // Merge type goes in the upper 32 bits, colour in the lower: type 1 with colour 3
            // gives 0x100000003. The casts to uint32_t keep a negative colour from spilling into
            // the upper half.
            cell.pairKey = static_cast<uint64_t>(static_cast<uint32_t>(cell.mergeType)) << 32 |
                           static_cast<uint32_t>(cell.color);
        }
        if (!cell.locked) cell.roles |= MOVER;
    }
    if (cell.unlockedPiece) {
        cell.kind = piece->getType();
        // Added to the roles, so a MOVER bit set above is kept.
        cell.roles |= rolesOfUnlockedPiece(cell.kind);
    }
    return cell;
}

void MoveSearchBoard::read(const CtlGridMap& map) {
    for (int y = 0; y < CtlGridMap::ROWS; ++y) {
        for (int x = 0; x < CtlGridMap::COLUMNS; ++x) {
            cells_[indexOf(x, y)] = MoveSearchCell::of(map.getCtlGridAt(y * CtlGridMap::COLUMNS + x));
        }
    }
    // Pairs of neighbours from the first ring of margin (the cells beyond are empty), pairs
    // across a cell of the board.
    for (int y = -1; y <= CtlGridMap::ROWS; ++y) {
        for (int x = -1; x <= CtlGridMap::COLUMNS; ++x) {
            const int i = indexOf(x, y);
            right_[i] = colourBitOf(pairKeyOf(cells_[i], cells_[i + 1]));
            // At y = ROWS this reads row ROWS + 1, the last margin row, so the margin of two is
            // just enough.
            below_[i] = colourBitOf(pairKeyOf(cells_[i], cells_[i + kStride]));
        }
    }
    for (int y = 0; y < CtlGridMap::ROWS; ++y) {
        for (int x = 0; x < CtlGridMap::COLUMNS; ++x) {
            const int i = indexOf(x, y);
            // Only the two outer cells are compared; the cell between them plays no part.
            acrossRow_[i] = colourBitOf(pairKeyOf(cells_[i - 1], cells_[i + 1]));
            acrossColumn_[i] = colourBitOf(pairKeyOf(cells_[i - kStride], cells_[i + kStride]));
        }
    }
}
