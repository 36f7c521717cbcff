/*
 * Turns touches on the board into piece swaps, or into a short bump when the target cell takes no
 * piece. The touch listener feeds a gesture through begin, move and end, which share selected_,
 * selPos_, touchStart_ and gestureDone_. A swap can come from a drag or from tapping two
 * neighbouring cells, and both routes lead to playTouchMoveNormal or playTouchMoveToBlock. The
 * swap runs one action on each piece, and the second piece's arrival calls finishSwap, which
 * exchanges the pieces in the grid. Cells stay in GRID_STATE_EXCHANGE until then.
 */
#include "Match3-Class/UI/IG_TileMap.h"

#include <algorithm>
#include <cmath>

#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlCandyMerge.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlLevelRecord.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/CtlTutorial.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"

// The board view's touch input and swaps: gestures turn into swaps or bumps, and the swap layout
// lends the moves of the two pieces.

namespace {

constexpr const char* kTag = "IG_TileMap";
constexpr int kSoundGateMs = 100;
// Lies above kCellEfxZ, so in a shared parent the swap layer draws over the cell effects.
constexpr int32_t kSwapLayerZ = 6;
constexpr int32_t kCellEfxZ = 5;
// The second piece of a swap travels in this share of the swap timeline; its arrival ends it.
constexpr float kSecondPieceShare = 0.7f;
// The bump toward a blocked cell: out, back, and a short settle.
constexpr float kBumpDistance = 10.0f;
// With the two times below this gives a bump of 0.05 + 0.07 + 0.2 = 0.32 s, during which the cell
// stays in GRID_STATE_EXCHANGE.
constexpr float kBumpOutTime = 0.05f;
constexpr float kBumpBackTime = 0.07f;
constexpr float kBumpSettleTime = 0.2f;
constexpr float kBumpSettleRate = 2.0f;
// A drag starts a swap once it leaves this distance on either axis.
constexpr float kDragThreshold = 18.75f;
// The play record's mark of a touch off the board or a finished gesture.
const engine::Vec2 kGestureEndMark(9, 10);

}  // namespace

// --- Swaps -----------------------------------------------------------------------------------

const char* IG_TileMap::swapTimelineName(ZEL_DIR dir) {
    switch (dir) {
        case ZEL_DIR_UP: return "up";
        case ZEL_DIR_DOWN: return "down";
        case ZEL_DIR_LEFT: return "left";
        default: return "right";
    }
}

// Starts the swap of two cells; the grid itself changes only later, in finishSwap. With isSwapBack
// the same movement returns the pieces: no move is charged, nothing is pushed on the exchange list
// and the wrong-move sound is added.
void IG_TileMap::playTouchMoveNormal(const engine::Vec2& from, const engine::Vec2& to, bool isSwapBack) {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlAudioMgr::getInstance()->playEffect("sound_play_moveOk.mp3", kSoundGateMs);
    // Charged before the special merge is tried, so a swap that ends in a special merge costs a
    // move as well.
    if (!isSwapBack) CtlMoveLimit::getInstance()->changeFakeMoveNum(-1);
    map->stopTip();
    // When processSpeMerge takes the pair, it replaces the whole swap: no cell enters the exchange
    // state, no piece is moved here and finishSwap is not called.
    if (CtlCandyMerge::getInstance()->processSpeMerge(from, to)) {
        CtlCandyMerge::getInstance()->resetAutoMerge();
        map->resetSpecialCandyRun();
        return;
    }

    CtlGrid* first = map->getCtlGrid(from);
    CtlGrid* second = map->getCtlGrid(to);
    GameCandy* fromCandy = map->getCandy(from);
    GameCandy* toCandy = map->getCandy(to);
    if (!first || !second || !fromCandy || !toCandy) {
        engine::Log::format(engine::LogLevel::Warning, kTag, "swap (%g, %g) -> (%g, %g) without two pieces", from.x,
                            from.y, to.x, to.y);
        return;
    }
    // Both cells are marked before any action starts. finishSwap takes them out of this state, so
    // every path past this point has to reach it.
    first->setState(GRID_STATE_EXCHANGE);
    second->setState(GRID_STATE_EXCHANGE);
    if (!isSwapBack) {
        map->pushExchangeList(s_grid_exchange{from, to});
    } else {
        CtlAudioMgr::getInstance()->playEffect("sound_play_moveWrong.mp3", kSoundGateMs);
    }
    // Each piece clears its own flag in the callback at the end of its own move, because the two
    // moves end at different times.
    fromCandy->setTouchMerge(true);
    toCandy->setTouchMerge(true);

    // The swap layer only lends its tracks: its own two pieces stay hidden.
    const ZEL_DIR dir = getDir(from, to);
    const char* timeline = swapTimelineName(dir);
    QCoreLayer* swapLayer = layoutLayerOrEmpty("efx_exchange_candy_ok");
    if (swapLayer) {
        // Without a game layer the swap layer goes into the board view itself, so the swap still
        // works when the view is used alone.
        if (M3GVar::_lyGame) {
            M3GVar::_lyGame->addChildToLyEfx(swapLayer, kSwapLayerZ);
        } else {
            addChildToLyCandy(swapLayer, kSwapLayerZ);
        }
        // The layer sits halfway between the two cells: centres at x 100 and 180 put it at 140.
        swapLayer->setPosition((map->getGridPosition(from) + map->getGridPosition(to)) * 0.5f);
        swapLayer->iPlayAnimOnce(timeline);
        for (const char* name : {"candy1", "candy2"}) {
            if (engine::Node* node = swapLayer->getByName(name)) node->setVisible(false);
        }
    }

    const int32_t zFrom = fromCandy->getLocalZOrder();
    const int32_t zTo = toCandy->getLocalZOrder();
    // The first piece must pass over the second. With z-orders 3 and 5 they become 6 and 5 for the
    // trip, and the saved values are put back on arrival.
    fromCandy->setLocalZOrder(std::max(zFrom, zTo) + 1);
    toCandy->setLocalZOrder(std::max(zFrom, zTo));

    // The callback holds a reference, so the piece outlives its trip even if the grid lets go of
    // it after finishSwap, which runs while this piece is still moving.
    engine::RefPtr<GameCandy> keptFrom(fromCandy);
    fromCandy->runAction(engine::Sequence::create(
        getEaseMoveAction(from, to, dir, swapLayer),
        engine::CallFunc::create([keptFrom, zFrom] {
            keptFrom->setLocalZOrder(zFrom);
            keptFrom->setTouchMerge(false);
        })));

    // The second piece arrives first; its arrival ends the swap.
    engine::FiniteTimeAction* toMove = getEaseMoveAction(to, from, dir, swapLayer);
    const float swapTime = swapLayer ? swapLayer->iAnimTime(timeline) : 0.0f;
    // A timeline of 0.4 s gives this piece 0.28 s, so the grid is updated while the first piece
    // has 0.12 s left to travel. Without a layer the time is 0.
    toMove->setDuration(kSecondPieceShare * swapTime);
    engine::RefPtr<GameCandy> keptTo(toCandy);
    toCandy->runAction(engine::Sequence::create(toMove, engine::CallFunc::create([this, keptTo, zTo, from, to, isSwapBack] {
        keptTo->setLocalZOrder(zTo);
        keptTo->setTouchMerge(false);
        finishSwap(from, to, isSwapBack);
    })));
}

// Commits the swap to the grid. The cells are looked up again by position, since time has passed
// since the swap began.
void IG_TileMap::finishSwap(const engine::Vec2& from, const engine::Vec2& to, bool isSwapBack) {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* first = map->getCtlGrid(from);
    CtlGrid* second = map->getCtlGrid(to);
    if (!first || !second) return;
    // The first piece is held in a local because the next line overwrites its cell; without it
    // both cells would end up with the same piece.
    GameCandy* fromCandy = first->getCandy();
    first->setCandy(second->getCandy());
    second->setCandy(fromCandy);
    if (!isSwapBack) {
        CtlCandyMerge::getInstance()->resetAutoMerge();
        // A forward swap leaves the cells in GRID_STATE_EXCHANGED, while a swap back puts them
        // straight to GRID_STATE_STAND and is counted as an invalid step.
        first->setState(GRID_STATE_EXCHANGED);
        second->setState(GRID_STATE_EXCHANGED);
    } else {
        building::CtlSdkEvent::getInstance()->addInvalidSteps();
        first->setState(GRID_STATE_STAND);
        second->setState(GRID_STATE_STAND);
    }
    // The tutorial advances only after the pieces have changed cells, and when either of them lies
    // on a guided cell.
    if (TutorialNode* tutorial = CtlTutorial::getInstance()->getCurrentTutorial()) {
        if (tutorial->isMergeGuideCandy(from) || tutorial->isMergeGuideCandy(to)) {
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_TUTORIAL_NEXTSTEP, nullptr);
        }
    }
}

// Nudges the piece toward a cell it cannot enter and brings it back. The grid's pieces stay where
// they are and no move is charged.
void IG_TileMap::playTouchMoveToBlock(const engine::Vec2& from, const engine::Vec2& to) {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* cell = map->getCtlGrid(from);
    GameCandy* candy = map->getCandy(from);
    if (!cell || !candy) return;
    cell->setState(GRID_STATE_EXCHANGE);
    engine::Vec2 offset;
    switch (getDir(from, to)) {
        // Offsets are in node space, where up is positive y, although row numbers grow downward.
        case ZEL_DIR_UP: offset = engine::Vec2(0, kBumpDistance); break;
        case ZEL_DIR_DOWN: offset = engine::Vec2(0, -kBumpDistance); break;
        case ZEL_DIR_LEFT: offset = engine::Vec2(-kBumpDistance, 0); break;
        default: offset = engine::Vec2(kBumpDistance, 0); break;
    }
    const engine::Vec2 home = map->getGridPosition(from);
    // The third move goes from home to home, so it only holds the piece still before the cell is
    // released. The callback captures just the position and finds the cell through the map when it
    // runs.
    candy->runAction(engine::Sequence::create(
        engine::MoveTo::create(kBumpOutTime, home + offset), engine::MoveTo::create(kBumpBackTime, home),
        engine::EaseIn::create(engine::MoveTo::create(kBumpSettleTime, home), kBumpSettleRate),
        engine::CallFunc::create([from] { CtlGridMap::getInstance()->setState(from, GRID_STATE_STAND); })));
}

// Plays a layout's timeline once over a cell given in grid coordinates. When no layer can be made
// the effect is dropped without a message from here.
void IG_TileMap::playEfxInLogicPos(const std::string& layoutName, const std::string& timeline,
                                   const engine::Vec2& cell) {
    QCoreLayer* layer = layoutLayerOrEmpty(layoutName);
    if (!layer) return;
    if (M3GVar::_lyGame) {
        M3GVar::_lyGame->addChildToLyEfx(layer, kCellEfxZ);
    } else {
        addChildToLyCandy(layer, kCellEfxZ);
    }
    layer->setPosition(CtlGridMap::getInstance()->getGridPosition(cell));
    layer->iPlayAnimOnce(timeline);
}

// Gives the movement of one piece, preferably the track of the hidden layout node that stands for
// it. For a left swap (3,4) to (2,4), the first call has to.x 2 < 3 and picks candy2; the second
// call, with the cells exchanged, has 3 > 2 and picks candy1. Up and down work the same way on y,
// where a smaller y is the higher row.
engine::FiniteTimeAction* IG_TileMap::getEaseMoveAction(const engine::Vec2& from, const engine::Vec2& to, ZEL_DIR dir,
                                                        QCoreLayer* layer) {
    // candy2 carries the piece of the swap's first cell, candy1 that of the second.
    const char* node = "candy1";
    switch (dir) {
        case ZEL_DIR_LEFT: node = to.x > from.x ? "candy1" : "candy2"; break;
        case ZEL_DIR_RIGHT: node = to.x > from.x ? "candy2" : "candy1"; break;
        case ZEL_DIR_UP: node = to.y > from.y ? "candy1" : "candy2"; break;
        case ZEL_DIR_DOWN: node = to.y > from.y ? "candy2" : "candy1"; break;
        default: break;
    }
    const char* timeline = swapTimelineName(dir);
    CtlGridMap* map = CtlGridMap::getInstance();
    if (layer) {
        // The cast yields null for a missing track and for an action that has no duration; both
        // fall through to the plain move below, so the caller always gets an action it can time.
        engine::Action* track = layer->getNodeAniByName(timeline, node, map->getGridPosition(from));
        if (auto* timed = dynamic_cast<engine::FiniteTimeAction*>(track)) return timed;
    }
    // Without a layer the duration is 0 and the piece jumps to its target, but the callbacks in
    // the sequence still finish the swap.
    return engine::MoveTo::create(layer ? layer->iAnimTime(timeline) : 0.0f, map->getGridPosition(to));
}

// Drops the selection only if it is this very cell, so a cell can call this without disturbing
// another one's selection. The null test keeps a null cell from matching an empty selection.
void IG_TileMap::resetSelectGrid(CtlGrid* cell) {
    if (cell == nullptr || cell != selected_) return;
    if (selectMarker_) selectMarker_->setVisible(false);
    selected_ = nullptr;
}

// --- Touch input -----------------------------------------------------------------------------

void IG_TileMap::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // The listener needs the touch surface, so nothing is attached until lyTouch_ has been bound.
    // Repeated load calls are harmless because attachTouchListener returns once a listener exists.
    if (lyTouch_) attachTouchListener();
}

// One swallowing listener on the touch surface; input locks refuse new touches, and a touch
// claimed before a lock came still ends normally.
void IG_TileMap::attachTouchListener() {
    if (touchListener_ || !lyTouch_) return;
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // Returning false leaves the touch unclaimed, so no move or end call follows for it.
        if (!CtlGameInput::getInstance()->canInput()) return false;
        const engine::Vec2 local = lyTouch_->convertToNodeSpace(touch->getLocation());
        const engine::Rect surface(engine::Vec2(0, 0), lyTouch_->getContentSize());
        if (!surface.containsPoint(local)) return false;
        return onCandyGestureBegin(touch->getLocation());
    };
    touchListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        if (CtlGameInput::getInstance()->canInput()) onCandyGestureMove(touch->getLocation());
    };
    // Not gated by canInput, unlike the two callbacks above, so a claimed touch is completed even
    // under a lock.
    touchListener_->onTouchEnded = [this](engine::Touch*, engine::Event*) { onCandyGestureEnd(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_,
                                                                                                lyTouch_);
}

// True for cells that share an edge: (2,3) and (2,4) qualify, while (2,3) and (3,4), or a cell and
// itself, do not. Exact float comparison works because cell coordinates are whole numbers.
bool IG_TileMap::isNeighbour(const engine::Vec2& a, const engine::Vec2& b) {
    const float dx = std::fabs(a.x - b.x);
    const float dy = std::fabs(a.y - b.y);
    return (dx == 1 && dy == 0) || (dx == 0 && dy == 1);
}

// The cell must not be null; selectTouchedCell calls this only after checking it.
void IG_TileMap::showMarkerAt(CtlGrid* cell) {
    if (!selectMarker_) return;
    selectMarker_->setPosition(CtlGridMap::getInstance()->getGridPosition(cell->getLogicPos()));
    selectMarker_->setVisible(true);
}

void IG_TileMap::hideMarker() {
    if (selectMarker_) selectMarker_->setVisible(false);
}

// Makes the cell at selPos_ the selection if it can be touched. The result becomes the answer of
// onTouchBegan: true claims the touch so that a drag can follow.
bool IG_TileMap::selectTouchedCell() {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlGrid* touched = map->getCtlGrid(selPos_);
    if (touched && touched->beTouching()) {
        showMarkerAt(touched);
        selected_ = touched;
        CtlLevelRecord::getInstance()->addUserPlayInfo(selPos_);
        return true;
    }
    hideMarker();
    selected_ = nullptr;
    // A refused touch gets no end call, so the touch animation is played here instead of in
    // onCandyGestureEnd.
    map->playTouchAni(selPos_);
    CtlLevelRecord::getInstance()->addUserPlayInfo(kGestureEndMark);
    return false;
}

// Finds the touched cell, then either selects it or completes a swap with the cell selected
// earlier. True means the touch may still become a drag.
bool IG_TileMap::onCandyGestureBegin(const engine::Vec2& worldPoint) {
    gestureDone_ = false;
    // Remains (-1, -1) when no square holds the point.
    selPos_ = engine::Vec2(-1, -1);
    const engine::Vec2 point = lyTouch_->convertToNodeSpace(worldPoint);
    CtlGridMap* map = CtlGridMap::getInstance();
    // The first position of a row whose square holds the point, with or without a cell; a point
    // on an edge between rows goes to the lower row.
    for (int y = mapMinY_; y <= mapMaxY_; ++y) {
        for (int x = mapMinX_; x <= mapMaxX_; ++x) {
            const engine::Vec2 cell(x, y);
            if (!getCandyRect(cell).containsPoint(point)) continue;
            selPos_ = cell;
            touchStart_ = point;
            // Leaves only the inner loop. Later rows are still searched and overwrite the result,
            // which is how the lower row wins on a shared edge.
            break;
        }
    }

    if (TutorialNode* tutorial = CtlTutorial::getInstance()->getCurrentTutorial()) {
        // Refused before selected_ is touched, so a stray tap during a tutorial does not lose the
        // piece already chosen.
        if (!tutorial->isTouchGuideCandy(selPos_)) return false;
    }

    // A selection whose cell can no longer be touched counts as none, and this touch starts
    // afresh.
    if (!selected_ || !selected_->beTouching()) return selectTouchedCell();

    if (isNeighbour(selected_->getLogicPos(), selPos_)) {
        // Tap one piece, then its neighbour: a swap without a drag.
        hideMarker();
        const engine::Vec2 from = selected_->getLogicPos();
        CtlGrid* touched = map->getCtlGrid(selPos_);
        if (touched && touched->beTouching()) {
            playTouchMoveNormal(from, selPos_, false);
        } else {
            playTouchMoveToBlock(from, selPos_);
            map->playTouchAni(selPos_);
        }
        selected_ = nullptr;
        CtlLevelRecord::getInstance()->addUserPlayInfo(kGestureEndMark);
        // The swap or bump has already started, so the touch is not claimed and cannot start a
        // second one by dragging.
        return false;
    }
    // The cell is no neighbour of the selected one, or is the same cell: with (2,3) selected, a
    // tap on (5,3) moves the selection there.
    return selectTouchedCell();
}

void IG_TileMap::onCandyGestureMove(const engine::Vec2& worldPoint) {
    if (gestureDone_ || !selected_ || !selected_->beTouching()) return;
    const engine::Vec2 point = lyTouch_->convertToNodeSpace(worldPoint);
    const float dx = point.x - touchStart_.x;
    const float dy = point.y - touchStart_.y;
    // Both axes must stay within the limit for the touch to remain a tap; exactly 18.75 is still a
    // tap.
    if (std::fabs(dx) <= kDragThreshold && std::fabs(dy) <= kDragThreshold) return;

    // The dominant axis wins; a diagonal drag counts as vertical. Rows count downward.
    engine::Vec2 target = selPos_;
    // From (3,4), a drag of dx 20, dy 5 targets (4,4). A drag of dx -20, dy 20 is a tie, so it
    // goes vertical and targets (3,3).
    if (std::fabs(dx) > std::fabs(dy)) {
        target.x += dx > 0 ? 1 : -1;
    } else {
        target.y += dy > 0 ? -1 : 1;
    }
    if (TutorialNode* tutorial = CtlTutorial::getInstance()->getCurrentTutorial()) {
        // Returns before gestureDone_ is set, so the same touch may still be dragged toward a
        // direction the tutorial allows.
        if (!tutorial->isTouchGuideCandy(target)) return;
    }
    targetPos_ = target;
    // One touch yields at most one swap or bump; the remaining moves of this touch stop at the
    // first test, and the end call plays no tap animation.
    gestureDone_ = true;
    hideMarker();
    CtlGrid* targetCell = CtlGridMap::getInstance()->getCtlGrid(targetPos_);
    if (targetCell && targetCell->beTouching()) {
        building::CtlSdkEvent::getInstance()->addExchangeDuration();
        playTouchMoveNormal(selPos_, targetPos_, false);
    } else {
        playTouchMoveToBlock(selPos_, targetPos_);
    }
    selected_ = nullptr;
    CtlLevelRecord::getInstance()->addUserPlayInfo(kGestureEndMark);
}

void IG_TileMap::onCandyGestureEnd() {
    // Reached only for claimed touches; one that never became a swap or bump counts as a tap on
    // selPos_.
    if (!gestureDone_) CtlGridMap::getInstance()->playTouchAni(selPos_);
}
