/*
 * Ties the carrier's life to CtlCandy27: initUI adds it there, and either the hit (with false) or
 * leaving the scene (with true) takes it off. The hit also shrinks the view, leaves the cell to
 * vacateCellAndRemove and reports its position to the puzzle tiles.
 */
#include "Match3-Class/Candy/GameCandy27.h"

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlCandy27.h"
#include "Match3-Class/Controller/CtlTileObjPuzzle.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "engine/actions/ScaleTo.h"

namespace {
constexpr int kSoundInterval = 100;
constexpr int32_t kMaxData = 3;
}  // namespace

GameCandy27::GameCandy27() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandy27::initUI() {
    if (data_ > kMaxData) data_ = kMaxData;
    body_ = layoutLayerOrEmpty("Candy_Init_27.ccbi");
    if (body_ != nullptr) addChild(body_);
    if (!uncounted_) CtlCandy27::getInstance()->addCandy(this);
}

int32_t GameCandy27::getMyBeatScore() { return 100; }

void GameCandy27::beatSelf() {
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_27.mp3", kSoundInterval);
    dead();
    CtlCandy27::getInstance()->deleteCandy(this, false);
    if (body_ != nullptr) body_->runAction(engine::ScaleTo::create(kShrinkSeconds, 0));
    vacateCellAndRemove(kDeadDelay);
    CtlTileObjPuzzle::getInstance()->beatPuzzle(logicPos_);
}

void GameCandy27::showDeadEfx() { death_.play(cellCentre(), "impact", true); }

void GameCandy27::onExit() {
    GameCandy::onExit();
    // The controller writes ctlDel_, so a carrier already off its count is not taken off a second
    // time here.
    if (!ctlDel_ && !uncounted_) CtlCandy27::getInstance()->deleteCandy(this, true);
}
