#include "Match3-Class/Controller/MoveSearchBoard.h"

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Grid/CtlGrid.h"

MoveSearchCell MoveSearchCell::of(const CtlGrid* grid) {
    MoveSearchCell cell;
    if (grid == nullptr) return cell;
    GameCandy* piece = grid->getCandy();
    cell.merges = grid->canMerge();
    cell.locked = grid->isTileLock();
    cell.touchable = grid->canTouchMove();
    cell.unlockedPiece = !cell.locked && piece != nullptr;
    if (cell.merges) {
        cell.color = piece->getColor();
        cell.mergeType = piece->getMergeType();
        if (cell.mergeType != 0) {
            cell.pairKey = static_cast<uint64_t>(static_cast<uint32_t>(cell.mergeType)) << 32 |
                           static_cast<uint32_t>(cell.color);
        }
    }
    if (cell.unlockedPiece) cell.kind = piece->getType();
    return cell;
}

void MoveSearchBoard::read(const CtlGridMap& map) {
    for (int y = 0; y < CtlGridMap::ROWS; ++y) {
        for (int x = 0; x < CtlGridMap::COLUMNS; ++x) {
            cells_[(y + kMargin) * kStride + x + kMargin] =
                MoveSearchCell::of(map.getCtlGrid(engine::Vec2(static_cast<float>(x), static_cast<float>(y))));
        }
    }
}
