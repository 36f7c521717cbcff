/*
 * Builds the piece's layer and plays out its death. A hit marks it dead, starts shrinking the
 * layer, takes the piece out of its cell at once and keeps the cell busy until a delayed callback
 * opens it and removes the piece.
 */
#include "Match3-Class/Candy/GameCandy26.h"

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "engine/actions/ScaleTo.h"

GameCandy26::GameCandy26() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandy26::initUI() {
    if (data_ > 3) data_ = 3;
    body_ = QCoreLayer::Layer("Candy_Init_26.ccbi");
    if (body_) addChild(body_);
}

int32_t GameCandy26::getMyBeatScore() { return 100; }

void GameCandy26::beatSelf() {
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_10.mp3", 100);
    dead();
    if (body_) body_->runAction(engine::ScaleTo::create(1.0f / 6.0f, 0));
    CtlGridMap* map = CtlGridMap::getInstance();
    // Cleared only while the cell still holds this piece, so another piece already put there is
    // kept.
    if (CtlGrid* grid = map->getCtlGrid(logicPos_); grid && grid->getCandy() == this) grid->setCandy(nullptr);
    map->setState(logicPos_, GRID_STATE_BUSY);
    scheduleOnce([this](float) {
        if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_EMPTY);
        removeSelf();
    }, kDeadDelay, kDeadKey);
}

void GameCandy26::showDeadEfx() { death_.play(logicPos_, "impact", true); }
