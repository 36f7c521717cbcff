/*
 * Answers the match pass's questions and carries out its orders on the cells, pieces and tiles
 * that CtlGridMap holds. Most calls go through grid() and candy(), which give null for a missing
 * cell or piece, and the queries turn that into false, 0 or another neutral value. No answer is
 * kept between calls, so a query sees the changes made by the orders before it.
 */
#include "Match3-Class/Controller/GridMergeBoard.h"

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Efx/EfxCandyMerge.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"

// The map is fetched once and used for the life of this object, which does not own it.
GridMergeBoard::GridMergeBoard() : map_(CtlGridMap::getInstance()) {}

CtlGrid* GridMergeBoard::grid(const engine::Vec2& cell) const { return map_->getCtlGrid(cell); }

GameCandy* GridMergeBoard::candy(const engine::Vec2& cell) const {
    CtlGrid* g = grid(cell);
    return g ? g->getCandy() : nullptr;
}

bool GridMergeBoard::canMerge(const engine::Vec2& cell) const {
    CtlGrid* g = grid(cell);
    return g && g->canMerge();
}

bool GridMergeBoard::canStopMerge(const engine::Vec2& cell) const {
    CtlGrid* g = grid(cell);
    return g && g->canStopMerge();
}

bool GridMergeBoard::canStopMergeAt(int x, int y) const {
    // Cells are numbered row by row, so (3, 2) is 2 * COLUMNS + 3. The integer form also spares
    // building a Vec2.
    const CtlGrid* g = map_->getCtlGridAt(y * CtlGridMap::COLUMNS + x);
    return g && g->canStopMerge();
}

int32_t GridMergeBoard::mergeColorAt(int x, int y, int32_t noRun) const {
    const CtlGrid* g = map_->getCtlGridAt(y * CtlGridMap::COLUMNS + x);
    // One look-up settles both whether the cell may merge and its colour; a missing cell gives the
    // caller's own noRun value.
    return g != nullptr ? g->mergeColorOr(noRun) : noRun;
}

bool GridMergeBoard::hasCandy(const engine::Vec2& cell) const { return candy(cell) != nullptr; }

int32_t GridMergeBoard::getColor(const engine::Vec2& cell) const {
    GameCandy* c = candy(cell);
    return c ? c->getColor() : 0;
}

int32_t GridMergeBoard::getType(const engine::Vec2& cell) const {
    GameCandy* c = candy(cell);
    return c ? c->getType() : 0;
}

int32_t GridMergeBoard::getMergeType(const engine::Vec2& cell) const {
    GameCandy* c = candy(cell);
    return c ? c->getMergeType() : 0;
}

engine::Vec2 GridMergeBoard::getCandyLogicPos(const engine::Vec2& cell) const {
    GameCandy* c = candy(cell);
    // Without a piece the asked cell comes back, so comparing the two positions shows no
    // difference.
    return c ? c->getLogicPos() : cell;
}

bool GridMergeBoard::isTileLock(const engine::Vec2& cell) const {
    CtlGrid* g = grid(cell);
    return g && g->isTileLock();
}

bool GridMergeBoard::hasHoney(const engine::Vec2& cell) const {
    // Honey belongs to the tile, so this asks the map for the tile and not for the cell's piece.
    GameTile* tile = map_->getTile(cell);
    return tile && tile->hasHoney();
}

bool GridMergeBoard::isSpared(const engine::Vec2& cell) const {
    CtlGrid* g = grid(cell);
    return g && g->getState() == GRID_STATE_SPARED;
}

void GridMergeBoard::setSpared(const engine::Vec2& cell) { map_->setState(cell, GRID_STATE_SPARED); }

void GridMergeBoard::requeue(const engine::Vec2& cell) { map_->addCheckMergeGrid(grid(cell)); }

void GridMergeBoard::requeueAt(int x, int y) { map_->addCheckMergeGrid(map_->getCtlGridAt(y * CtlGridMap::COLUMNS + x)); }

void GridMergeBoard::setNeedBeatNaber(const engine::Vec2& cell) {
    if (CtlGrid* g = grid(cell)) g->setNeedBeatNaber();
}

void GridMergeBoard::setMerging(const engine::Vec2& cell, const engine::Vec2& target) {
    // The merge flag and the target are set together, so a piece marked as merging has a place to
    // go; an empty cell is left alone.
    if (GameCandy* c = candy(cell)) {
        c->setIsMerge(true);
        c->setMoveTarPos(target);
    }
}

void GridMergeBoard::honeyEffect(const engine::Vec2& cell) { map_->honeyEffect(cell); }

void GridMergeBoard::beat(const engine::Vec2& cell, bool ignoreChangeState) {
    map_->beat(cell, ignoreChangeState);
}

void GridMergeBoard::startMergeEfx(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color) {
    // When no effect can be created, no merge animation starts.
    if (EfxCandyMerge* merge = EfxCandyMerge::create()) merge->start(cell, type, color);
}
