#pragma once
// The board: owns the 90 cells and runs the board's physics and turn logic once per frame.
// Pieces fall into empty cells, new pieces enter at spawn points, landed pieces bounce, changed
// cells go to the matcher, pending swaps are settled (swapped back or a move is spent), and once
// the board rests it checks for a valid move, shows a hint after 5 s of idleness and checks for a
// win or a loss. It also answers position questions for the rest of the board.
//
// Logic positions hold whole numbers: x the column 0..8 from the left, y the row 0..9 from the
// top; "above" is row - 1. A cell's screen position in the piece layer is
// ((x + 0.5) * 90 + offset.x, (10 - y - 0.5) * 90 + offset.y). Engine thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "Match3-Class/Grid/GridState.h"
#include "engine/base/Geometry.h"

class CtlGrid;
class GameCandy;
class GameTile;
struct s_portal;

// A player swap not yet settled: the cell dragged and its neighbour.
struct s_grid_exchange {
    engine::Vec2 from;
    engine::Vec2 to;
};

class CtlGridMap {
public:
    static constexpr int COLUMNS = 9;
    static constexpr int ROWS = 10;
    static constexpr float CELL_SIZE = 90.0f;

    // Inline: the board's cells ask for it on every state change.
    static CtlGridMap* getInstance() {
        static CtlGridMap instance;
        return &instance;
    }

    // Per level: a cell for every position whose tile word has bit 0x1, timers and queues cleared.
    void init();
    // Deletes the cells.
    void exit();

    // Null outside the board or where the level has no cell.
    CtlGrid* getCtlGrid(const engine::Vec2& pos) const { return onBoard(pos) ? cells_[cellIndex(pos)] : nullptr; }
    // The cell of index row x COLUMNS + column (0 to COLUMNS x ROWS - 1), or null.
    CtlGrid* getCtlGridAt(int index) const { return cells_[static_cast<size_t>(index)]; }
    GameTile* getTile(const engine::Vec2& pos) const;
    GameCandy* getCandy(const engine::Vec2& pos) const;
    // Ignored outside the board or where there is no cell.
    void setTile(const engine::Vec2& pos, GameTile* tile);
    void setCandy(const engine::Vec2& pos, GameCandy* candy);
    void setState(const engine::Vec2& pos, GRID_STATE state);
    // The cell's state; 0 where there is no cell.
    GRID_STATE getState(const engine::Vec2& pos) const;
    bool canTouchMove(const engine::Vec2& pos) const;
    // The level's tile word at pos shares a bit with `bits`.
    bool isContainAttr(const engine::Vec2& pos, int32_t bits) const;
    // The screen position of a logic position in the piece layer.
    engine::Vec2 getGridPosition(const engine::Vec2& pos) const {
        return {(pos.x + 0.5f) * CELL_SIZE + offset_.x, (ROWS - pos.y - 0.5f) * CELL_SIZE + offset_.y};
    }
    void setMergePt(const engine::Vec2& offset);
    const engine::Vec2& getMergePt() const { return offset_; }
    // The portal whose entrance (exit) is the tile at pos, or null.
    const s_portal* isPortalBegin(const engine::Vec2& pos) const;
    const s_portal* isPortalEnd(const engine::Vec2& pos) const;

    // Hits the cell: a locked tile takes the hit, else the piece. False when nothing was hit.
    bool beat(const engine::Vec2& pos, bool ignoreChangeState);
    bool fakeBeat(const engine::Vec2& pos);
    void playTouchAni(const engine::Vec2& pos);
    void playLockIdelAni(const engine::Vec2& pos);
    void stopLockIdelAni(const engine::Vec2& pos);
    bool canInfectHoney(const engine::Vec2& pos) const;
    void honeyEffect(const engine::Vec2& pos);
    void honeyEffect(const engine::Vec2& from, const engine::Vec2& to);

    void addCheckMergeGrid(CtlGrid* grid);
    // The cells waiting for the match test, row-major.
    std::vector<CtlGrid*> getMergeQueue() const;
    void pushExchangeList(const s_grid_exchange& exchange);
    const std::vector<s_grid_exchange>& getExchangeList() const { return exchanges_; }
    // A swap starts: the idle time restarts and a running hint stops.
    void stopTip();
    void resetStatePassTime() { statePassTime_ = 0; }
    // A cell has just been given a new state: the state-pass timer restarts, the fill checks that
    // read the cell look again (onCellChanged), and for a cell of this board the frame's fall
    // checks take it up or leave it out from now on.
    void onCellStateSet(const CtlGrid* grid);
    // Something a fill check reads has changed in the cell (its state, mask, tile or piece): the
    // cell and the cells whose fill checks read it look again.
    void onCellChanged(const CtlGrid* grid);
    // A tile's lock or portal has changed: every cell's fill check looks again.
    void forgetFillChecks() { fillSettled_ = {}; }
    // Spends one move; the previous move's per-move runs happen first if they have not yet.
    void resetSpecialCandyRun();
    void specialCandyRun();
    void specialCandyRun2();
    // The result of the last stability test.
    bool getMapState() const { return mapState_; }

    // Every used cell is in state 0 or 1; each success raises "EVENT_GRID_STABLE".
    bool isGridMapStable();
    void update(float dt);

    // The per-frame steps, public for the board view and for tests. Each acts on the cell at pos
    // and does nothing where there is no cell.
    void checkTipAndRello(float dt);
    void checkNeedFill(const engine::Vec2& pos) {
        if (CtlGrid* grid = getCtlGrid(pos)) checkNeedFill(grid, pos);
    }
    void checkDropPosition(const engine::Vec2& pos, float dt) {
        if (CtlGrid* grid = getCtlGrid(pos)) checkDropPosition(grid, dt);
    }
    void checkJumpMove(const engine::Vec2& pos) {
        if (CtlGrid* grid = getCtlGrid(pos)) checkJumpMove(grid);
    }
    void checkFilbertCollect(const engine::Vec2& pos) {
        if (CtlGrid* grid = getCtlGrid(pos)) checkFilbertCollect(grid, pos);
    }
    void checkMerge();
    void checkExchangeCandy();

    float getIdleTime() const { return idleTime_; }
    float getStatePassTime() const { return statePassTime_; }
    float getWinElapsed() const { return winElapsed_; }

private:
    CtlGridMap();

    struct UsedRect {
        int minX, maxX, minY, maxY;
        bool operator==(const UsedRect&) const = default;
    };
    // The view's used board rectangle, or the whole board when no view is up.
    static UsedRect usedRect();
    static bool onBoard(const engine::Vec2& pos) {
        return pos.x >= 0 && pos.x < COLUMNS && pos.y >= 0 && pos.y < ROWS;
    }
    static int cellIndex(const engine::Vec2& pos) {
        return static_cast<int>(pos.y) * COLUMNS + static_cast<int>(pos.x);
    }
    // getGridPosition of a board cell's logic position, as kept in cellCentres_.
    const engine::Vec2& cellCentre(const CtlGrid* grid) const;
    void computeCellCentres();
    void deleteCells();
    bool endFlowTookOver() const;
    void rampTimeScale(float dt);
    void updateCells(float dt);
    using CellBits = std::array<uint64_t, 2>;
    static_assert(COLUMNS * ROWS <= 128, "a cell bit set holds two words");
    // The cells of the rectangle, kept for the last rectangle asked about.
    const CellBits& cellsIn(const UsedRect& used);
    // Some cell of these is neither empty nor standing.
    bool anyUnsettledIn(const CellBits& inRect) const;
    // The first cell after `index` (row-major) of the rectangle's cells the fall checks visit, or -1.
    int nextCellToVisit(int index, const CellBits& inRect) const;
    // The four steps of a visit, on a board cell; pos is its logic position.
    void checkNeedFill(CtlGrid* grid, const engine::Vec2& pos);
    // The end of a fill check that takes no piece: the cell is given `state`, and the check is
    // kept as settled unless that changed the cell or the cell is a portal exit.
    void endFillCheck(CtlGrid* grid, GRID_STATE state, const s_portal* portal);
    void checkDropPosition(CtlGrid* grid, float dt);
    void checkJumpMove(CtlGrid* grid);
    void checkFilbertCollect(const CtlGrid* grid, const engine::Vec2& pos) const;
    void runPerMoveHooksOnceSettled();
    // The board's cell dx columns right and dy rows down of a board cell, or null.
    CtlGrid* neighbourOf(const CtlGrid* grid, int dx, int dy) const;
    void takePieceFrom(CtlGrid* grid, CtlGrid* source);
    void moveThroughPortal(CtlGrid* grid, const s_portal& portal, engine::Vec2& next);
    void runEndChecks();

    std::array<CtlGrid*, COLUMNS * ROWS> cells_{};
    // Bit i of word i / 64: the cell of index i is not at rest (it bounces, fills or falls).
    CellBits awake_{};
    // The cells on a collect point, which are visited at rest too.
    CellBits collectPoints_{};
    // The cells in a state other than empty (0) or standing (1): the board is stable without one.
    CellBits unsettled_{};
    // The cells whose last fill check found nothing to take and gave the cell the state it had.
    // The check reads the cell, the three cells above it and its right neighbour; until one of
    // them changes it would find the same, so it only sets that state again. Portal exits, which
    // read their entrance, are never kept here.
    CellBits fillSettled_{};
    UsedRect rectOfCells_{0, -1, 0, -1};
    CellBits cellsInRect_{};
    // The level's tile words, row-major; the level data keeps them in place for the whole run.
    const int32_t* levelTiles_;
    bool needMoveCheck_ = true;
    std::vector<s_grid_exchange> exchanges_;
    // The swaps being settled by the frame's check, kept so that a running swap does not allocate.
    std::vector<s_grid_exchange> pendingExchanges_;
    engine::Vec2 offset_;
    // getGridPosition of every board cell (row-major), for the offset in offset_: the fall and the
    // bounce read their cell's centre every frame.
    std::array<engine::Vec2, COLUMNS * ROWS> cellCentres_{};
    // The queued cell of each board index (row-major), the first one queued for its position.
    std::array<CtlGrid*, COLUMNS * ROWS> mergeQueue_{};
    CellBits mergeQueued_{};
    // The board indices handed to the match pass, row-major; kept so a frame's pass does not allocate.
    std::vector<uint8_t> mergeCells_;
    float idleTime_ = 0;
    bool tipShown_ = false;
    // Set when the board object is made, so no per-move run happens before the first move.
    bool specialRunDone_ = true;
    float winElapsed_ = 0;
    float statePassTime_ = 0;
    bool mapState_ = false;
};
