/*
 * Runs one cell of a curtain and routes hits within its group. A hit on a covered cell is sent
 * through the board map to the top's cell, and the top passes it to CtlTileObjCurtain by group
 * number. realBeat shows the piece at once, but the cell rests, and a lock may come off, only half
 * a second later.
 */
#include "Match3-Class/Tile/TileObjCurtain.h"

#include <string>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlTileObjCurtain.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"

namespace {
constexpr int kZOrder = 101;
constexpr int kSoundInterval = 100;
constexpr float kRestSeconds = 0.5f;
constexpr float kTopLeaveSeconds = 0.8f;
}  // namespace

void TileObjCurtain::objInit(const engine::Vec2& logicPos, int data) {
    TileObj::objInit(logicPos, data);
    top_ = data != 0;
    objType_ = TYPE_CURTAIN;
    placeInCandyLayer(kZOrder);
    if (!top_) return;
    spine_ = QCoreSpine::createWithBinaryFile("s_candy_14.skel", "s_candy_14.atlas", 1.0f);
    if (spine_ != nullptr) addChild(spine_);
}

void TileObjCurtain::initLenUI(int length) {
    curtainLen_ = length;
    if (spine_ != nullptr) spine_->setAnimation(0, std::to_string(length), false);
}

bool TileObjCurtain::beat() {
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_14.mp3", kSoundInterval);
    if (top_) {
        // Has to run before the return, which reads curtainLen_: if realBeat is called on a top of
        // length 1 meanwhile, the length is already 0 and the top reports itself broken.
        CtlTileObjCurtain::getInstance()->beatCurtain(groupNum_);
        return curtainLen_ == 0;
    }
    // A covered cell never given a group still has -1 and uncovers itself.
    if (groupNum_ == -1) {
        realBeat();
        return true;
    }
    // A hit on a covered cell rolls the whole curtain through its top.
    if (TileObjCurtain* topCell = CtlTileObjCurtain::getInstance()->getTopCurtain(groupNum_)) {
        CtlGridMap::getInstance()->beat(topCell->getLogicPos(), false);
    }
    return false;
}

// The cell is at rest with its piece, or empty without one.
void TileObjCurtain::restCell() {
    CtlGridMap* map = CtlGridMap::getInstance();
    map->setState(logicPos_, map->getCandy(logicPos_) != nullptr ? GRID_STATE_STAND : GRID_STATE_EMPTY);
}

void TileObjCurtain::realBeat() {
    CtlGridMap* map = CtlGridMap::getInstance();
    if (GameCandy* candy = map->getCandy(logicPos_)) candy->setVisible(true);
    if (top_) {
        map->setState(logicPos_, GRID_STATE_BUSY);
        if (spine_ != nullptr) {
            // The name joins the old and new lengths, "3-2" for a curtain of 3, so it is built
            // before the count drops.
            spine_->setAnimation(0, std::to_string(curtainLen_) + "-" + std::to_string(curtainLen_ - 1), false);
        }
        --curtainLen_;
        scheduleOnce(
            [this](float) {
                restCell();
                if (curtainLen_ != 0) return;
                if (GameTile* tile = CtlGridMap::getInstance()->getTile(logicPos_)) tile->reduceLockCount();
                // The lock is already off here; the rolled-up top merely stays on view for another
                // 0.8 seconds.
                scheduleOnce([this](float) { removeFromParent(); }, kTopLeaveSeconds, "resetState_top2");
            },
            kRestSeconds, "resetState_top1");
        return;
    }
    scheduleOnce(
        [this](float) {
            restCell();
            if (GameTile* tile = CtlGridMap::getInstance()->getTile(logicPos_)) tile->reduceLockCount();
            removeFromParent();
        },
        kRestSeconds, "resetState_bottom");
}
