/*
 * The blocker reads data_ as its layer count before the hit: at one it hides and frees the cell
 * after a delay, above one it hands the cell to a newly created blocker and leaves at once.
 */
#include "Match3-Class/Candy/GameCandyCoco.h"

#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"

GameCandyCoco::GameCandyCoco() = default;

void GameCandyCoco::initUI() {
    // The clamp also governs hits: a data word of 5 is drawn as 3 and takes three hits.
    if (data_ > 3) data_ = 3;
    body_ = QCoreLayer::Layer("Candy_Init_10_" + std::to_string(data_) + ".ccbi");
    if (body_) addChild(body_);
}

int32_t GameCandyCoco::getMyBeatScore() { return 100; }

void GameCandyCoco::beatSelf() {
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_10.mp3", 100);
    dead();
    CtlGridMap* map = CtlGridMap::getInstance();
    if (data_ <= 1) {
        // The cell is cleared only while it still holds this piece, so a piece that has replaced
        // it stays.
        if (CtlGrid* grid = map->getCtlGrid(logicPos_); grid && grid->getCandy() == this) grid->setCandy(nullptr);
        map->setState(logicPos_, GRID_STATE_BUSY);
        setVisible(false);
        // The hidden piece stays in the scene because its own timer frees the cell.
        scheduleOnce([this](float) {
            if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_EMPTY);
            removeSelf();
        }, kDeadDelay, kDeadKey);
        return;
    }
    // One layer fewer: a new blocker takes the cell, which stays at rest.
    if (M3GVar::_IG_TileMap) {
        M3GVar::_IG_TileMap->createCandy(logicPos_, static_cast<CANDY_TYPE>(10), CANDY_COLOR_NONE, data_ - 1);
    }
    removeSelf();
}

void GameCandyCoco::showDeadEfx() {
    const char* timeline = data_ == 2 ? "impact2_1" : data_ == 1 ? "impact1_0" : "impact3_2";
    death_.play(logicPos_, timeline, true);
}
