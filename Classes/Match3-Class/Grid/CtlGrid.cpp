/*
 * Holds one cell's contents and state and decides what may happen there. The setters write the
 * fields and then report to the shared CtlGridMap. setTile also caches facts about the tile, so a
 * new tile must come in through it, and setState brings in the mask of the new state. The
 * predicates answer from that mask, the cached facts and the piece, without changing the cell.
 */
#include "Match3-Class/Grid/CtlGrid.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/UI/IG_TileMap.h"

namespace {
constexpr CANDY_TYPE kHorseKind = static_cast<CANDY_TYPE>(23);
}

void CtlGrid::init(const engine::Vec2& logicPos) {
    logicPos_ = logicPos;
    // The range is tested on the floats, since a cast would turn -0.5 into column 0. Position (3,
    // 2) gives 2 * 9 + 3 = 21.
    const bool onBoard = logicPos.x >= 0 && logicPos.x < CtlGridMap::COLUMNS && logicPos.y >= 0 && logicPos.y < CtlGridMap::ROWS;
    boardIndex_ = onBoard ? static_cast<int>(logicPos.y) * CtlGridMap::COLUMNS + static_cast<int>(logicPos.x) : -1;
}

void CtlGrid::setTile(GameTile* tile) {
    tile_ = tile;
    fakeTile_ = tile != nullptr && tile->isFakeTile();
    tileMayHold_ = tile != nullptr && (tile->isLock() || !tile->canMergeBase());
    readTilePortals();
    // The board is told last, when the cached marks and portals already match the new tile.
    CtlGridMap::getInstance()->onCellChanged(this);
}

void CtlGrid::readTilePortals() {
    const GameTile* tile = tile_;
    portalBegin_ = tile != nullptr ? tile->isPortalBegin() : nullptr;
    portalEnd_ = tile != nullptr ? tile->isPortalEnd() : nullptr;
}

void CtlGrid::setCandy(GameCandy* candy) {
    candy_ = candy;
    if (candy_ != nullptr) candy_->updateLogicPos(logicPos_);
    CtlGridMap::getInstance()->onCellChanged(this);
}

void CtlGrid::setState(GRID_STATE state) {
    // The new mask is worked out from the current one as well, so this must come before mask_ is
    // overwritten.
    const uint32_t mask = gridStateMask(state, mask_);
    CtlGridMap* map = CtlGridMap::getInstance();
    // A repeated GRID_STATE_JUMP takes the full path, because the piece's jump count is reset only
    // there.
    if (state == state_ && state == preState_ && mask == mask_ && state != GRID_STATE_JUMP) {
        // The state the cell already has: no queueing, no bounce to end, the board's cell sets
        // stay as they are; only the selection and the timer are reset.
        if (M3GVar::_IG_TileMap != nullptr) M3GVar::_IG_TileMap->resetSelectGrid(this);
        map->resetStatePassTime();
        return;
    }
    state_ = state;
    mask_ = mask;
    // Setting the state a cell already had before does not queue it again.
    if (state != preState_ && canMerge()) map->addCheckMergeGrid(this);
    if (preState_ == GRID_STATE_JUMP && candy_ != nullptr) candy_->resetJumpCount();
    // Overwritten only now, since the queueing and the jump test above need the earlier value.
    // From here state_ and preState_ are equal until setPreState parts them.
    preState_ = state;
    if (M3GVar::_IG_TileMap != nullptr) M3GVar::_IG_TileMap->resetSelectGrid(this);
    map->onCellStateSet(this);
}

void CtlGrid::setPreState(GRID_STATE state) {
    // The state being left is remembered, so going from A to B here and back to A through setState
    // does not queue the cell for another match test.
    preState_ = state_;
    state_ = state;
    CtlGridMap::getInstance()->onCellChanged(this);
}

// Reads tile_ without a null test: callers check tileMayHold_ first, which setTile makes true only
// for a real tile. The same holds for tileKeepsOutOfMatches.
bool CtlGrid::tileIsLocked() const { return tile_->isLock(); }

bool CtlGrid::tileKeepsOutOfMatches() const { return !tile_->canMergeBase(); }

bool CtlGrid::isTilePuzzle() const { return tile_ != nullptr && tile_->getObjPuzzle() != nullptr; }

bool CtlGrid::openWith(uint32_t bit) const { return hasBit(bit) && !isFakeTile() && !isTileLock(); }

bool CtlGrid::canVerDrop() const {
    if (!openWith(GridMask::VER_DROP)) return false;
    return candy_ == nullptr || candy_->canDropBase();
}

bool CtlGrid::canDrop() const {
    if (!openWith(GridMask::DROP)) return false;
    return candy_ != nullptr && candy_->canDropBase();
}

bool CtlGrid::canSlopeDrop() const {
    if (!openWith(GridMask::DROP)) return false;
    return candy_ == nullptr || candy_->canSlopeDropBase();
}

bool CtlGrid::needCheckFill() const { return openWith(GridMask::CHECK_FILL); }

bool CtlGrid::canTouchMove() const {
    return openWith(GridMask::TOUCH) && candy_ != nullptr && candy_->canMoveBase();
}

// Must give the same answers as canMerge, isTileLock and canTouchMove, so a change to one of those
// belongs here too. A cell without a piece reports only its lock.
CtlGrid::SwapFacts CtlGrid::swapFacts() const {
    SwapFacts facts;
    facts.locked = isTileLock();
    if (candy_ == nullptr) return facts;
    const bool fake = isFakeTile();
    facts.merges = hasBit(GridMask::MERGE) && !fake && !(tileMayHold_ && tileKeepsOutOfMatches()) &&
                   candy_->canMergeBase();
    facts.touchable = hasBit(GridMask::TOUCH) && !fake && !facts.locked && candy_->canMoveBase();
    return facts;
}

bool CtlGrid::canMerge() const {
    if (!hasBit(GridMask::MERGE) || isFakeTile()) return false;
    if (tileMayHold_ && tileKeepsOutOfMatches()) return false;
    return candy_ != nullptr && candy_->canMergeBase();
}

// canMerge() with each field read once; the tests it makes are the same and have no effects.
int32_t CtlGrid::mergeColorOr(int32_t none) const {
    GameCandy* candy = candy_;
    if (!hasBit(GridMask::MERGE) || candy == nullptr || isFakeTile()) return none;
    if (tileMayHold_ && tileKeepsOutOfMatches()) return none;
    return candy->canMergeBase() ? candy->getColor() : none;
}

// A locked empty cell can still be hit: the hit breaks the lock.
bool CtlGrid::canBeat() const {
    // A puzzle object on the tile refuses the hit whatever the mask or the lock says.
    if (isTilePuzzle()) return false;
    return hasBit(GridMask::BEAT) || (state_ == GRID_STATE_EMPTY && isTileLock());
}

bool CtlGrid::canFakeBeat() const {
    if (isTilePuzzle()) return false;
    return hasBit(GridMask::FAKE_BEAT) || (state_ == GRID_STATE_EMPTY && isTileLock());
}

int CtlGrid::canHorseExchange() const {
    // The order decides the code: a refusing state gives 1 even on a locked tile, and a lock gives
    // 2 even over a movable piece. An unlocked empty cell gives 0, as does a piece of kHorseKind
    // that cannot move.
    if (!hasBit(GridMask::HORSE_EXCHANGE)) return 1;
    if (isTileLock()) return 2;
    if (candy_ == nullptr || candy_->canMoveBase() || candy_->getType() == kHorseKind) return 0;
    return 2;
}

void CtlGrid::setNeedBeatNaber() {
    if (!isTileLock() && candy_ != nullptr) candy_->setNeedBeatNaber();
}
