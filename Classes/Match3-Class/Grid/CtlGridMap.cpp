#include "Match3-Class/Grid/CtlGridMap.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/GameCandyFilbert.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlCandyMerge.h"
#include "Match3-Class/Controller/GridMergeBoard.h"
#include "Match3-Class/Controller/CtlCandyReroll.h"
#include "Match3-Class/Controller/CtlCandy16.h"
#include "Match3-Class/Controller/CtlCandy20.h"
#include "Match3-Class/Controller/CtlCandy23.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlSpawnRate.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/DropJumpConf.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/UI/CtlTutorial.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"

namespace {

// Tile word bits the board map reads.
constexpr int32_t kAttrExist = 0x1;
constexpr int32_t kAttrSpawn = 0x8;
constexpr int32_t kAttrCollect = 0x20;

// Falling, in layer units and seconds.
constexpr float kStartSpeed = 490.0f;
constexpr float kGravity = 1780.0f;
constexpr float kMaxSpeed = 1500.0f;
constexpr float kReleaseDistance = 13.5f;
constexpr float kHalfCell = 45.0f;

constexpr float kTipDelay = 5.0f;
constexpr float kStuckDelay = 3.0f;
constexpr CANDY_TYPE kFilbertKind = CANDY_TYPE_FILBERT;

engine::Vec2 above(const engine::Vec2& pos) { return {pos.x, pos.y - 1}; }
engine::Vec2 entranceOf(const s_portal& portal) {
    return {static_cast<float>(portal.beginColumn), static_cast<float>(portal.beginRow)};
}
engine::Vec2 exitOf(const s_portal& portal) {
    return {static_cast<float>(portal.endColumn), static_cast<float>(portal.endRow)};
}

float moveToward(float from, float to, float step) {
    if (from < to) return std::min(from + step, to);
    return std::max(from - step, to);
}

// Opacity and scale of a piece going through a teleport portal; w runs from 0 (vanished) to 1.
void applyPortalFade(GameCandy* candy, float w) {
    w = std::clamp(w, 0.0f, 1.0f);
    candy->setOpacity(static_cast<uint8_t>(20.0f + 235.0f * w));
    candy->setScale(0.2f + 0.8f * w);
}

// The time scale after the last goal: the remaining falls and clears run faster the longer they
// last.
float winTimeScale(float elapsed) {
    static constexpr std::pair<float, float> kSteps[] = {{1.0f, 1.0f}, {1.5f, 1.1f}, {2.0f, 1.2f},
                                                         {2.5f, 1.3f}, {3.5f, 1.4f}, {4.5f, 1.5f}};
    for (const auto& [below, scale] : kSteps) {
        if (elapsed < below) return scale;
    }
    return 1.6f;
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// Board indices are never negative.
template <typename Bits>
void setBit(Bits& bits, int index) {
    const auto bit = static_cast<unsigned>(index);
    bits[bit / 64] |= uint64_t{1} << (bit % 64);
}
template <typename Bits>
bool testBit(const Bits& bits, int index) {
    const auto bit = static_cast<unsigned>(index);
    return (bits[bit / 64] >> (bit % 64) & 1) != 0;
}
template <typename Bits>
void clearBit(Bits& bits, int index) {
    const auto bit = static_cast<unsigned>(index);
    bits[bit / 64] &= ~(uint64_t{1} << (bit % 64));
}

}  // namespace

CtlGridMap::CtlGridMap() : levelTiles_(CtlLevelData::getInstance()->getTileMap()) { computeCellCentres(); }

void CtlGridMap::setMergePt(const engine::Vec2& offset) {
    offset_ = offset;
    computeCellCentres();
}

void CtlGridMap::computeCellCentres() {
    for (int index = 0; index < COLUMNS * ROWS; ++index) {
        const engine::Vec2 pos(static_cast<float>(index % COLUMNS), static_cast<float>(index / COLUMNS));
        cellCentres_[static_cast<size_t>(index)] = getGridPosition(pos);
    }
}

inline const engine::Vec2& CtlGridMap::cellCentre(const CtlGrid* grid) const {
    return cellCentres_[static_cast<size_t>(grid->boardIndex())];
}

CtlGridMap::UsedRect CtlGridMap::usedRect() {
    if (IG_TileMap* view = M3GVar::_IG_TileMap) {
        return {view->getMapMinX(), view->getMapMaxX(), view->getMapMinY(), view->getMapMaxY()};
    }
    return {0, COLUMNS - 1, 0, ROWS - 1};
}

// --- Life cycle ---------------------------------------------------------------------------------

void CtlGridMap::deleteCells() {
    // Queued cells and swaps point into the cells.
    mergeQueue_.fill(nullptr);
    mergeQueued_ = {};
    awake_ = {};
    collectPoints_ = {};
    unsettled_ = {};
    fillSettled_ = {};
    exchanges_.clear();
    for (CtlGrid*& cell : cells_) {
        delete cell;
        cell = nullptr;
    }
}

void CtlGridMap::init() {
    deleteCells();
    mergeCells_.reserve(COLUMNS * ROWS);
    building::CtlSdkEvent::getInstance()->setAvgConNum(levelTiles_);
    for (int index = 0; index < COLUMNS * ROWS; ++index) {
        if ((levelTiles_[index] & kAttrExist) == 0) continue;
        auto* cell = new CtlGrid();
        cell->init({static_cast<float>(index % COLUMNS), static_cast<float>(index / COLUMNS)});
        cells_[index] = cell;
        if (!cell->isAtRest()) setBit(awake_, index);
        if ((levelTiles_[index] & kAttrCollect) != 0) setBit(collectPoints_, index);
    }
    tipShown_ = false;
    needMoveCheck_ = true;
    idleTime_ = 0;
    winElapsed_ = 0;
    statePassTime_ = 0;
}

void CtlGridMap::exit() {
    deleteCells();
    mapState_ = false;
}

// --- Position queries -------------------------------------------------------------------------

GameTile* CtlGridMap::getTile(const engine::Vec2& pos) const {
    CtlGrid* grid = getCtlGrid(pos);
    return grid != nullptr ? grid->getTile() : nullptr;
}

GameCandy* CtlGridMap::getCandy(const engine::Vec2& pos) const {
    CtlGrid* grid = getCtlGrid(pos);
    return grid != nullptr ? grid->getCandy() : nullptr;
}

void CtlGridMap::setTile(const engine::Vec2& pos, GameTile* tile) {
    if (CtlGrid* grid = getCtlGrid(pos)) grid->setTile(tile);
}

void CtlGridMap::setCandy(const engine::Vec2& pos, GameCandy* candy) {
    if (CtlGrid* grid = getCtlGrid(pos)) grid->setCandy(candy);
}

void CtlGridMap::setState(const engine::Vec2& pos, GRID_STATE state) {
    if (CtlGrid* grid = getCtlGrid(pos)) grid->setState(state);
}

GRID_STATE CtlGridMap::getState(const engine::Vec2& pos) const {
    CtlGrid* grid = getCtlGrid(pos);
    return grid != nullptr ? grid->getState() : GRID_STATE_EMPTY;
}

bool CtlGridMap::canTouchMove(const engine::Vec2& pos) const {
    CtlGrid* grid = getCtlGrid(pos);
    return grid != nullptr && grid->canTouchMove();
}

bool CtlGridMap::isContainAttr(const engine::Vec2& pos, int32_t bits) const {
    if (!onBoard(pos)) return false;
    return (levelTiles_[cellIndex(pos)] & bits) != 0;
}

const s_portal* CtlGridMap::isPortalBegin(const engine::Vec2& pos) const {
    GameTile* tile = getTile(pos);
    return tile != nullptr ? tile->isPortalBegin() : nullptr;
}

const s_portal* CtlGridMap::isPortalEnd(const engine::Vec2& pos) const {
    GameTile* tile = getTile(pos);
    return tile != nullptr ? tile->isPortalEnd() : nullptr;
}

// --- Hits, touches and honey --------------------------------------------------------------------

bool CtlGridMap::beat(const engine::Vec2& pos, bool ignoreChangeState) {
    CtlGrid* grid = getCtlGrid(pos);
    if (grid == nullptr || !grid->canBeat()) return false;
    if (grid->isTileLock()) {
        grid->getTile()->beat();
        return true;
    }
    GameCandy* candy = grid->getCandy();
    if (candy == nullptr) return false;
    candy->beat(ignoreChangeState);
    return true;
}

bool CtlGridMap::fakeBeat(const engine::Vec2& pos) {
    CtlGrid* grid = getCtlGrid(pos);
    if (grid == nullptr || !grid->canFakeBeat() || grid->getCandy() == nullptr) return false;
    grid->getCandy()->fakeBeat();
    return true;
}

void CtlGridMap::playTouchAni(const engine::Vec2& pos) {
    CtlGrid* grid = getCtlGrid(pos);
    if (grid == nullptr) return;
    const bool tilePlayed = grid->getTile() != nullptr && grid->getTile()->playTouchAni();
    if (!tilePlayed && grid->getCandy() != nullptr) grid->getCandy()->playTouchAni();
}

void CtlGridMap::playLockIdelAni(const engine::Vec2& pos) {
    if (GameTile* tile = getTile(pos)) tile->playLockIdelAni();
}

void CtlGridMap::stopLockIdelAni(const engine::Vec2& pos) {
    if (GameTile* tile = getTile(pos)) tile->stopLockIdelAni();
}

bool CtlGridMap::canInfectHoney(const engine::Vec2& pos) const {
    GameTile* tile = getTile(pos);
    if (tile == nullptr || tile->isLock() || !tile->hasHoney()) return false;
    GameCandy* candy = getCandy(pos);
    return candy == nullptr || candy->canMoveBase();
}

void CtlGridMap::honeyEffect(const engine::Vec2& pos) {
    GameTile* tile = getTile(pos);
    if (tile == nullptr || tile->isLock()) return;
    GameCandy* candy = getCandy(pos);
    if (candy == nullptr || candy->canMoveBase()) tile->honeyEffect();
}

void CtlGridMap::honeyEffect(const engine::Vec2& from, const engine::Vec2& to) {
    if (canInfectHoney(from)) honeyEffect(to);
}

// --- Queues and moves ---------------------------------------------------------------------------

void CtlGridMap::onCellStateSet(const CtlGrid* grid) {
    statePassTime_ = 0;
    onCellChanged(grid);
    const int index = grid->boardIndex();
    if (index < 0 || cells_[static_cast<size_t>(index)] != grid) return;
    if (grid->isAtRest()) clearBit(awake_, index);
    else setBit(awake_, index);
    if (grid->getState() == GRID_STATE_EMPTY || grid->getState() == GRID_STATE_STAND) clearBit(unsettled_, index);
    else setBit(unsettled_, index);
}

void CtlGridMap::onCellChanged(const CtlGrid* grid) {
    const int index = grid->boardIndex();
    if (index < 0) return;
    // From index - 1 on: the left neighbour (which reads the cell as its right one), the cell, and
    // the three cells below (which read it as one of theirs above). At a row's end the pattern
    // takes in a cell of the other row too: looking again is never wrong.
    constexpr uint64_t kReaders = 0b1110'0000'0011;
    if (index == 0) {
        fillSettled_[0] &= ~(kReaders >> 1);
        return;
    }
    const auto from = static_cast<unsigned>(index - 1);
    if (from >= 64) {
        fillSettled_[1] &= ~(kReaders << (from - 64));
        return;
    }
    fillSettled_[0] &= ~(kReaders << from);
    if (from > 52) fillSettled_[1] &= ~(kReaders >> (64 - from));
}

void CtlGridMap::addCheckMergeGrid(CtlGrid* grid) {
    if (grid == nullptr || grid->boardIndex() < 0) return;
    CtlGrid*& slot = mergeQueue_[static_cast<size_t>(grid->boardIndex())];
    if (slot != nullptr) return;
    slot = grid;
    setBit(mergeQueued_, grid->boardIndex());
}

std::vector<CtlGrid*> CtlGridMap::getMergeQueue() const {
    std::vector<CtlGrid*> queued;
    for (CtlGrid* grid : mergeQueue_) {
        if (grid != nullptr) queued.push_back(grid);
    }
    return queued;
}

void CtlGridMap::pushExchangeList(const s_grid_exchange& exchange) { exchanges_.push_back(exchange); }

void CtlGridMap::stopTip() {
    idleTime_ = 0;
    CtlCandyIdel::getInstance()->stopTip();
    tipShown_ = false;
}

void CtlGridMap::resetSpecialCandyRun() {
    if (!specialRunDone_) specialCandyRun();
    specialRunDone_ = false;
    CtlMoveLimit::getInstance()->reduceMoveNum();
}

void CtlGridMap::specialCandyRun() {
    CtlCandyFilbert::getInstance()->addFilbertStep();
    CtlCandy23::getInstance()->candy23Run();
}

void CtlGridMap::specialCandyRun2() {
    CtlCandy16::getInstance()->candy16Run();
    CtlCandy20::getInstance()->candy20Run();
}

// --- One frame ----------------------------------------------------------------------------------

// One frame, in named phases. Nothing runs once the win flow or the lose popup has taken over.
void CtlGridMap::update(float dt) {
    if (endFlowTookOver()) {
        scheduler()->setTimeScale(1.0f);
        return;
    }
    statePassTime_ += dt;
    if (CtlWinCondition::getInstance()->isGameWin()) rampTimeScale(dt);
    updateCells(dt);
    checkMerge();
    checkExchangeCandy();
    runPerMoveHooksOnceSettled();
    CtlCandy23::getInstance()->checkContinueRun();
    checkTipAndRello(dt);
}

bool CtlGridMap::endFlowTookOver() const {
    return CtlWinCondition::getInstance()->isPopGameWinLy() || CtlGameLose::getInstance()->isPopGameLose();
}

// Bounces, fills, falls and collections, cell by cell from the top row down and left to right.
// All four run on one cell before the next, so a piece handed down to the next row is moved again
// by that row's drop step in the same frame. Cells at rest are passed by: only the collection can
// act on them, and only on a collect point. The next cell is looked up after each visit, so a
// cell further on that a visit wakes or puts to rest is taken as it is when its turn comes.
void CtlGridMap::updateCells(float dt) {
    const CellBits& inRect = cellsIn(usedRect());
    for (int index = nextCellToVisit(-1, inRect); index >= 0; index = nextCellToVisit(index, inRect)) {
        CtlGrid* grid = cells_[static_cast<size_t>(index)];
        const engine::Vec2& pos = grid->getLogicPos();
        // Each step needs its bit in the cell's mask, read again after the step before it.
        if ((grid->getMask() & GridMask::JUMP_MOVE) != 0) checkJumpMove(grid);
        if ((grid->getMask() & GridMask::CHECK_FILL) != 0) checkNeedFill(grid, pos);
        if ((grid->getMask() & GridMask::DROP_MOVE) != 0) checkDropPosition(grid, dt);
        if ((levelTiles_[index] & kAttrCollect) != 0) checkFilbertCollect(grid, pos);
    }
}

inline int CtlGridMap::nextCellToVisit(int index, const CellBits& inRect) const {
    const int from = index + 1;
    if (from < 64) {
        const uint64_t bits = (awake_[0] | collectPoints_[0]) & inRect[0] & (~uint64_t{0} << from);
        if (bits != 0) return std::countr_zero(bits);
    }
    const uint64_t bits = (awake_[1] | collectPoints_[1]) & inRect[1] & (~uint64_t{0} << (from < 64 ? 0 : from - 64));
    return bits != 0 ? 64 + std::countr_zero(bits) : -1;
}

const CtlGridMap::CellBits& CtlGridMap::cellsIn(const UsedRect& used) {
    if (used != rectOfCells_) {
        rectOfCells_ = used;
        cellsInRect_ = {};
        for (int y = std::max(used.minY, 0); y <= std::min(used.maxY, ROWS - 1); ++y) {
            for (int x = std::max(used.minX, 0); x <= std::min(used.maxX, COLUMNS - 1); ++x) setBit(cellsInRect_, y * COLUMNS + x);
        }
    }
    return cellsInRect_;
}

// The per-move runs of the last spent move happen on the first settled frame after it.
void CtlGridMap::runPerMoveHooksOnceSettled() {
    if (specialRunDone_ || !isGridMapStable()) return;
    specialCandyRun();
    specialCandyRun2();
    specialRunDone_ = true;
}

void CtlGridMap::rampTimeScale(float dt) {
    winElapsed_ += dt;
    scheduler()->setTimeScale(winTimeScale(winElapsed_));
}

// --- Filling, falling, bouncing ----------------------------------------------------------------

void CtlGridMap::checkNeedFill(CtlGrid* grid, const engine::Vec2& pos) {
    if (testBit(fillSettled_, grid->boardIndex())) {
        // Nothing it reads has changed: it would find nothing again.
        grid->setState(grid->getState());
        return;
    }
    if (!grid->needCheckFill()) return;

    if (isContainAttr(pos, kAttrSpawn)) {
        GameCandy* candy = CtlSpawnRate::getInstance()->spawnDropCandy(pos);
        if (candy == nullptr) return;
        candy->setPosition(getGridPosition(above(pos)));
        candy->spawnDropAni();
        grid->setState(GRID_STATE_DROP_IN);
        return;
    }

    // A portal exit is fed from its entrance instead of from the cell above.
    const s_portal* portal = grid->portalEnd();
    CtlGrid* upper = portal != nullptr ? getCtlGrid(entranceOf(*portal)) : neighbourOf(grid, 0, -1);
    if (upper != nullptr && upper->canVerDrop()) {
        if (!upper->canDrop()) {
            // The piece above is not free yet (or its cell is still reserved): wait for it
            // rather than take a diagonal piece.
            endFillCheck(grid, GRID_STATE_WAIT, portal);
            return;
        }
        takePieceFrom(grid, upper);
        if (portal != nullptr && portal->teleport) grid->setDropingUp(false);
        return;
    }

    CtlGrid* upperLeft = neighbourOf(grid, -1, -1);
    if (upperLeft != nullptr && upperLeft->canSlopeDrop()) {
        if (upperLeft->canDrop()) takePieceFrom(grid, upperLeft);
        else endFillCheck(grid, GRID_STATE_WAIT, portal);
        return;
    }

    // The right diagonal gives way to a right neighbour that is itself waiting for a piece.
    CtlGrid* upperRight = neighbourOf(grid, 1, -1);
    if (upperRight != nullptr && upperRight->canSlopeDrop()) {
        CtlGrid* right = neighbourOf(grid, 1, 0);
        if (upperRight->canDrop() && (right == nullptr || !right->needCheckFill())) takePieceFrom(grid, upperRight);
        else endFillCheck(grid, GRID_STATE_WAIT, portal);
        return;
    }
    endFillCheck(grid, GRID_STATE_EMPTY, portal);
}

// The check has read everything and changed nothing so far; setting a state that changes the cell
// clears the mark again.
void CtlGridMap::endFillCheck(CtlGrid* grid, GRID_STATE state, const s_portal* portal) {
    if (portal == nullptr) setBit(fillSettled_, grid->boardIndex());
    grid->setState(state);
}

inline CtlGrid* CtlGridMap::neighbourOf(const CtlGrid* grid, int dx, int dy) const {
    const int index = grid->boardIndex();
    const int x = index % COLUMNS + dx;
    const int y = index / COLUMNS + dy;
    if (x < 0 || x >= COLUMNS || y < 0 || y >= ROWS) return nullptr;
    return cells_[static_cast<size_t>(index + dy * COLUMNS + dx)];
}

void CtlGridMap::takePieceFrom(CtlGrid* grid, CtlGrid* source) {
    GameCandy* candy = source->getCandy();
    candy->resetJumpCount();
    grid->setCandy(candy);
    grid->setState(GRID_STATE_DROP_IN);
    source->setCandy(nullptr);
    source->setState(GRID_STATE_LENT);
    grid->setLendGrid(source);
}

void CtlGridMap::checkDropPosition(CtlGrid* grid, float dt) {
    if (!grid->needChangeDopPosition() || grid->getCandy() == nullptr) return;
    GameCandy* candy = grid->getCandy();
    const engine::Vec2 target = cellCentre(grid);

    if (candy->getInitSpeed() == 0) candy->setInitSpeed(kStartSpeed);
    const float speed = candy->getInitSpeed() + kGravity * candy->getDropTotalTime();
    const float step = speed >= kMaxSpeed ? kMaxSpeed * dt : speed * dt + 0.5f * kGravity * dt * dt;
    candy->addDropTotalTime(dt);

    const engine::Vec2 current = candy->getPosition();
    engine::Vec2 next(moveToward(current.x, target.x, step), current.y - step);
    const s_portal* portal = grid->portalEnd();
    if (portal != nullptr && portal->teleport) moveThroughPortal(grid, *portal, next);

    if (next.y <= target.y && grid->getDropingUp()) {
        const s_portal* entrance = grid->portalBegin();
        CtlGrid* lower = entrance != nullptr ? getCtlGrid(exitOf(*entrance)) : neighbourOf(grid, 0, 1);
        if (lower != nullptr && lower->needCheckFill()) {
            // The cell below wants the piece: it passes through without stopping.
            grid->setState(GRID_STATE_DROP_THROUGH);
            candy->addDropCount();
        } else {
            next = target;
            grid->setState(GRID_STATE_JUMP);
            candy->resetDropMes();
        }
    }
    candy->setPosition(next);

    CtlGrid* lent = grid->getLendGrid();
    if (lent != nullptr && std::fabs(candy->getPositionY() - cellCentre(lent).y) > kReleaseDistance) {
        lent->setState(GRID_STATE_EMPTY);
        grid->setLendGrid(nullptr);
    }
}

// A piece coming out of a teleport portal first shrinks and fades into the entrance, then
// reappears half a cell above the exit and grows back while it falls into it.
void CtlGridMap::moveThroughPortal(CtlGrid* grid, const s_portal& portal, engine::Vec2& next) {
    GameCandy* candy = grid->getCandy();
    const engine::Vec2 target = cellCentre(grid);
    if (!grid->getDropingUp()) {
        const engine::Vec2 entrance = getGridPosition(entranceOf(portal));
        next.x = entrance.x;
        const float edge = entrance.y - kHalfCell;
        if (next.y > edge) {
            applyPortalFade(candy, (next.y - edge) / kHalfCell);
            return;
        }
        grid->setDropingUp(true);
        next = {target.x, target.y + kHalfCell};
        candy->setCascadeOpacityEnabled(true);
        applyPortalFade(candy, 0.0f);
        return;
    }
    if (next.y > target.y) {
        applyPortalFade(candy, 1.0f - (next.y - target.y) / kHalfCell);
    } else {
        candy->setOpacity(255);
        candy->setScale(1.0f);
    }
}

void CtlGridMap::checkJumpMove(CtlGrid* grid) {
    if (!grid->needJumpMove() || grid->getCandy() == nullptr) return;
    GameCandy* candy = grid->getCandy();
    const int frame = candy->getJumpCount();
    const std::span<const s_drop_jump_conf> frames = dropJumpFrames(candy->getDropCount());
    if (frame >= static_cast<int>(frames.size())) {
        candy->resetJumpCount();
        candy->resetDropCount();
        grid->setState(GRID_STATE_STAND);
        return;
    }
    const s_drop_jump_conf& entry = frames[frame];
    const engine::Vec2 offset(entry.offsetX, entry.offsetY * 10.0f * static_cast<float>(frame + 1) / 9.0f);
    candy->setPosition(cellCentre(grid) + offset);
    candy->setScale(entry.scaleX, entry.scaleY);
    candy->addJumpCount();
}

void CtlGridMap::checkFilbertCollect(const CtlGrid* grid, const engine::Vec2& pos) const {
    if (!isContainAttr(pos, kAttrCollect) || !grid->canTouchMove()) return;
    GameCandy* candy = grid->getCandy();
    if (candy->getType() == kFilbertKind) static_cast<GameCandyFilbert*>(candy)->collect();
}

// --- Matching and swaps -------------------------------------------------------------------------

void CtlGridMap::checkMerge() {
    if ((mergeQueued_[0] | mergeQueued_[1]) == 0) return;
    // The queue empties before the pass: cells the pass holds back queue again for the next one.
    mergeCells_.clear();
    for (size_t word = 0; word < mergeQueued_.size(); ++word) {
        for (uint64_t bits = mergeQueued_[word]; bits != 0; bits &= bits - 1) {
            const size_t index = word * 64 + static_cast<size_t>(std::countr_zero(bits));
            mergeCells_.push_back(static_cast<uint8_t>(index));
            mergeQueue_[index] = nullptr;
        }
    }
    mergeQueued_ = {};
    GridMergeBoard board;
    CtlCandyMerge::getInstance()->startCheckMergeByIndex(board, mergeCells_);
}

void CtlGridMap::checkExchangeCandy() {
    if (exchanges_.empty()) return;
    // The swaps settled here are taken out of the list first; the runs below may queue new ones.
    std::vector<s_grid_exchange>& pending = pendingExchanges_;
    pending.clear();
    pending.swap(exchanges_);
    size_t kept = 0;
    for (size_t i = 0; i < pending.size(); ++i) {
        const s_grid_exchange exchange = pending[i];
        CtlGrid* a = getCtlGrid(exchange.from);
        CtlGrid* b = getCtlGrid(exchange.to);
        if (a == nullptr || b == nullptr) continue;
        if (a->getState() == GRID_STATE_EXCHANGED && b->getState() == GRID_STATE_EXCHANGED) {
            // The swap matched nothing: swap back and give the reserved move back.
            if (M3GVar::_IG_TileMap != nullptr) M3GVar::_IG_TileMap->playTouchMoveNormal(exchange.from, exchange.to, true);
            CtlMoveLimit::getInstance()->changeFakeMoveNum(1);
            continue;
        }
        if (a->getState() == GRID_STATE_EXCHANGE && b->getState() == GRID_STATE_EXCHANGE) {
            pending[kept++] = exchange;
            continue;
        }
        // A match took at least one of the two cells: the move is spent.
        resetSpecialCandyRun();
        for (CtlGrid* grid : {a, b}) {
            if (grid->getState() == GRID_STATE_EXCHANGE || grid->getState() == GRID_STATE_EXCHANGED) {
                grid->setState(GRID_STATE_STAND);
            }
        }
    }
    // Swaps queued while settling come after the ones still running.
    pending.resize(kept);
    pending.insert(pending.end(), exchanges_.begin(), exchanges_.end());
    pending.swap(exchanges_);
    pending.clear();
}

// --- The settled board --------------------------------------------------------------------------

bool CtlGridMap::isGridMapStable() {
    mapState_ = true;
    if (anyUnsettledIn(cellsIn(usedRect()))) {
        mapState_ = false;
        return false;
    }
    // Raised on every settled frame: the name is made once, not per call.
    static const std::string gridStable = "EVENT_GRID_STABLE";
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(gridStable);
    building::CtlSdkEvent::getInstance()->updateMapStableTime();
    return true;
}

bool CtlGridMap::anyUnsettledIn(const CellBits& inRect) const {
    return ((unsettled_[0] & inRect[0]) | (unsettled_[1] & inRect[1])) != 0;
}

void CtlGridMap::runEndChecks() {
    if (!CtlWinCondition::getInstance()->checkPopGameWinLy()) CtlGameLose::getInstance()->checkPopGameLoseLy();
}

void CtlGridMap::checkTipAndRello(float dt) {
    if (!isGridMapStable()) {
        needMoveCheck_ = true;
        // A board that never settles still reaches the end checks once no cell has changed
        // state for a while.
        if (statePassTime_ > kStuckDelay) runEndChecks();
        return;
    }
    CtlGameInput* input = CtlGameInput::getInstance();
    if (needMoveCheck_ && input->canInput()) {
        CtlAudioMgr::getInstance()->resetFallAudio();
        if (!CtlCandyIdel::getInstance()->checkHaveEffectiveCandyExchange()) CtlCandyReroll::getInstance()->startReroll();
        needMoveCheck_ = false;
    }
    idleTime_ += dt;
    if (idleTime_ > kTipDelay && !tipShown_ && input->canInput()) {
        if (CtlTutorial::getInstance()->getCurrentTutorial() == nullptr) CtlCandyIdel::getInstance()->startTip();
        tipShown_ = true;
    }
    runEndChecks();
    if (statePassTime_ > kStuckDelay) runEndChecks();
}
