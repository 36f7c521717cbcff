/*
 * Covers a cell with a skeleton-animated lock: objInit() attaches the skeleton, the touch and idle
 * calls replay one animation with its sound, and a single beat() breaks the lock. Breaking marks
 * the cell busy at once, while the cell's final state and the lock's removal wait for a timer as
 * long as the break animation. A missing skeleton is tolerated throughout: sounds, lock count and
 * goal check still run.
 */
#include "Match3-Class/Tile/TileObjLock.h"

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"

namespace {
constexpr int kZOrder = 100;
constexpr int kSoundInterval = 100;
constexpr float kIdleRepeatSeconds = 1.0f;
}  // namespace

void TileObjLock::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    objType_ = TYPE_LOCK;
    placeInCandyLayer(kZOrder);
    spine_ = QCoreSpine::createWithBinaryFile("s_tile_map_lock.skel", "s_tile_map_lock.atlas", 1.0f);
    if (spine_ == nullptr) return;
    addChild(spine_);
    spine_->setAnimation(0, "jingzhi", false);
}

bool TileObjLock::beat() {
    CtlGridMap* map = CtlGridMap::getInstance();
    map->setState(logicPos_, GRID_STATE_BUSY);
    // Without a skeleton the wait is zero, but the callback below is still scheduled, so the cell
    // gets its final state either way.
    const float breakSeconds = spine_ != nullptr ? spine_->getTimeLineDuration("sui") : 0.0f;
    if (spine_ != nullptr) spine_->setAnimation(0, "sui", false);
    scheduleOnce(
        [this](float) {
            CtlGridMap* grids = CtlGridMap::getInstance();
            // The candy is looked up when the timer fires, not when the hit lands, so the state
            // matches what the cell holds by then.
            grids->setState(logicPos_, grids->getCandy(logicPos_) != nullptr ? GRID_STATE_STAND : GRID_STATE_EMPTY);
            removeFromParent();
        },
        breakSeconds, "lock_sui_end");
    CtlAudioMgr::getInstance()->playEffect("sound_die_tile_lock_2.mp3", kSoundInterval);
    if (GameTile* tile = map->getTile(logicPos_)) tile->reduceLockCount();
    // A broken lock counts for a lock goal, flying to its counter; nothing on levels without one.
    CtlWinCondition::getInstance()->checkTileCondition(this, WIN_CANDY_LOCK);
    return true;
}

void TileObjLock::playTouch() {
    CtlAudioMgr::getInstance()->playEffect("sound_tile_map_lock.mp3", kSoundInterval);
    if (spine_ != nullptr) spine_->setAnimation(0, "dianji", false);
}

bool TileObjLock::playTouchAni() {
    playTouch();
    return true;
}

bool TileObjLock::playLockIdelAni() {
    playTouch();
    scheduleOnce([this](float) { playTouch(); }, kIdleRepeatSeconds, "playLockIdelAni_twice");
    return true;
}

bool TileObjLock::stopLockIdelAni() {
    if (spine_ != nullptr) spine_->stopAllActions();
    return true;
}
