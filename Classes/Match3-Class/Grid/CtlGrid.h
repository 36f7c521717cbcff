#pragma once
// One cell of the 9 by 10 board: its logic position, the tile under it, the piece in it and its
// state. Every state carries a capability mask (GridState.h); the board's rules ask the cell
// through the predicates below, which combine the mask with the tile and the piece. Cells are
// made and deleted only by the board map. Engine thread only.
#include <cstdint>

#include "Match3-Class/Common/RecordStamp.h"
#include "Match3-Class/Grid/GridState.h"
#include "engine/base/Geometry.h"

class GameCandy;
class GameTile;
struct s_portal;

class CtlGrid {
public:
    CtlGrid() = default;
    CtlGrid(const CtlGrid&) = delete;
    CtlGrid& operator=(const CtlGrid&) = delete;

    void init(const engine::Vec2& logicPos);

    const engine::Vec2& getLogicPos() const { return logicPos_; }
    // Row x 9 + column of the logic position, or -1 off the board.
    int boardIndex() const { return boardIndex_; }
    GRID_STATE getState() const { return state_; }
    GRID_STATE getPreState() const { return preState_; }
    uint32_t getMask() const { return mask_; }
    GameTile* getTile() const { return tile_; }
    // The portal whose entrance (exit) is the cell's tile, or null: the tile's own, kept here for
    // the fall, which asks on every step.
    const s_portal* portalBegin() const { return portalBegin_; }
    const s_portal* portalEnd() const { return portalEnd_; }
    // Takes the tile's portals again; its tile calls it when it is given a portal.
    void readTilePortals();
    // Setting the tile, the piece or the pre-state tells the board the cell has changed.
    void setTile(GameTile* tile);
    GameCandy* getCandy() const { return candy_; }
    // Stores the piece (null empties the cell); a piece is told its new logic position.
    void setCandy(GameCandy* candy);
    // The cell the current piece came from while that cell is still reserved.
    CtlGrid* getLendGrid() const { return lendGrid_; }
    void setLendGrid(CtlGrid* grid) { lendGrid_ = grid; }
    // False while the piece falling in still has to pass a portal.
    bool getDropingUp() const { return dropingUp_; }
    void setDropingUp(bool dropingUp) { dropingUp_ = dropingUp; }

    // Stores the state and its mask, queues the cell for the match test when it can now join a
    // match, ends a running bounce, drops the view's selection of this cell and restarts the
    // board's state-pass timer. The board is told of the change unless state, pre-state and mask
    // were all the same already.
    void setState(GRID_STATE state);
    // Stores the state without touching the mask.
    void setPreState(GRID_STATE state);

    bool isTileLock() const { return tileMayHold_ && tileIsLocked(); }
    bool isTilePuzzle() const;

    // Predicates; all false on a fake tile unless said otherwise.
    bool canVerDrop() const;   // an empty cell answers yes
    bool canDrop() const;      // an empty cell answers no
    bool canSlopeDrop() const; // an empty cell answers yes
    bool needCheckFill() const;
    bool canTouchMove() const;
    bool beTouching() const { return canTouchMove(); }
    bool canMerge() const;
    // The piece's colour when canMerge() holds, else `none`; the match pass reads cells through it.
    int32_t mergeColorOr(int32_t none) const;
    bool canStopMerge() const { return hasBit(GridMask::STOP_MERGE) && !isFakeTile(); }
    bool needChangeDopPosition() const { return hasBit(GridMask::DROP_MOVE) && !isFakeTile(); }
    bool needJumpMove() const { return hasBit(GridMask::JUMP_MOVE) && !isFakeTile(); }
    // No bounce, fill or fall can act on the cell in its state: the board's frame passes it by.
    bool isAtRest() const { return (mask_ & (GridMask::JUMP_MOVE | GridMask::CHECK_FILL | GridMask::DROP_MOVE)) == 0; }
    // Fake tiles are not excluded from these three.
    bool canBeat() const;
    bool canFakeBeat() const;
    // 1: the state does not let the horse pass; 2: locked or an immovable piece; 0: the horse may
    // trade places.
    int canHorseExchange() const;

    // Unless the tile is locked, the piece's death will hit its four neighbours.
    void setNeedBeatNaber();

    // canMerge(), isTileLock() and canTouchMove() answered in one call, for a search that reads
    // every cell of the board.
    struct SwapFacts {
        bool merges = false;
        bool locked = false;
        bool touchable = false;
    };
    SwapFacts swapFacts() const;

    // Last change of the cell's tile or piece, as the play record reads them.
    const RecordStamp& recordStamp() const { return recordStamp_; }

private:
    bool hasBit(uint32_t bit) const { return (mask_ & bit) != 0; }
    bool isFakeTile() const { return fakeTile_; }
    // Read the tile; only a cell whose tile may hold it (tileMayHold_) needs to ask.
    bool tileIsLocked() const;
    bool tileKeepsOutOfMatches() const;
    // The bit is set, the tile is real and not locked.
    bool openWith(uint32_t bit) const;

    engine::Vec2 logicPos_;
    int boardIndex_ = -1;
    CellRecordStamp recordStamp_;
    Recorded<GameTile*> tile_{recordStamp_, nullptr};
    Recorded<GameCandy*> candy_{recordStamp_, nullptr};
    GRID_STATE state_ = GRID_STATE_EMPTY;
    GRID_STATE preState_ = GRID_STATE_EMPTY;
    uint32_t mask_ = 0x404;
    // The tile's fake mark, read when the tile is set: a tile is marked by its init, before the
    // board is given it, and keeps the mark.
    bool fakeTile_ = false;
    // The tile held a lock or an object that keeps the cell out of matches when it was set. A tile
    // gets those at its init, before the board is given it, and later only loses them: a cell
    // whose tile held none never has to look at the tile for them.
    bool tileMayHold_ = false;
    const s_portal* portalBegin_ = nullptr;
    const s_portal* portalEnd_ = nullptr;
    CtlGrid* lendGrid_ = nullptr;
    bool dropingUp_ = true;
};
