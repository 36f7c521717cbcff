/*
 * Keeps the ice layers in data_ and the frozen piece in iceMes_. beatSelf either cracks the block
 * down to one layer or goes on to breakIce, which creates the real piece from iceMes_ and removes
 * the ice after a delay. initIceCandy supplies the message and a display picture.
 */
#include "Match3-Class/Candy/GameCandy28.h"

#include <string>

#include "Match3-Class/Candy/GameCandyFactory.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"

GameCandy28::GameCandy28() = default;

void GameCandy28::initUI() {
    // The incoming word counts from zero: 0 becomes one layer and plays init1, 1 becomes two and
    // plays init2.
    ++data_;
    ice_ = QCoreLayer::Layer("Candy_Init_28.ccbi");
    if (ice_ == nullptr) return;
    addChild(ice_);
    ice_->iPlayAnim("init" + std::to_string(data_));
}

int32_t GameCandy28::getMyBeatScore() { return 100; }

void GameCandy28::beatSelf() {
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_10.mp3", 100);
    CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_BUSY);
    if (data_ >= 2) {
        if (ice_) ice_->iPlayAnim("2_1");
        // Runs before data_ changes, because the timeline name is built from it: a two-layer block
        // plays impact2.
        showDeadEfx();
        // Set rather than decremented, so a count above 2 also drops straight to the last layer.
        data_ = 1;
        scheduleOnce([this](float) { CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND); }, kDeadDelay,
                     "GameCandy_dead1");
        return;
    }
    breakIce();
}

void GameCandy28::breakIce() {
    dead();
    CtlGridMap* map = CtlGridMap::getInstance();
    bool released = false;
    if (iceMes_.type != 0 && M3GVar::_IG_TileMap) {
        released = M3GVar::_IG_TileMap->createCandy(logicPos_, static_cast<CANDY_TYPE>(iceMes_.type),
                                                    static_cast<CANDY_COLOR>(iceMes_.color), iceMes_.data) != nullptr;
    }
    // A released piece now owns the cell; clearing is left for the case where none was created.
    if (!released) {
        if (CtlGrid* grid = map->getCtlGrid(logicPos_); grid && grid->getCandy() == this) grid->setCandy(nullptr);
    }
    // Whatever the ignore-change-state flag says: the cell holds the released piece or is empty.
    scheduleOnce([this, released](float) {
        CtlGridMap::getInstance()->setState(logicPos_, released ? GRID_STATE_STAND : GRID_STATE_EMPTY);
        removeSelf();
    }, kDeadDelay, "GameCandy_dead2");
}

void GameCandy28::showDeadEfx() { death_.play(logicPos_, "impact" + std::to_string(data_), false); }

void GameCandy28::initIceCandy(const s_candy_mes& message) {
    iceMes_ = message;
    if (message.type == 0) return;
    GameCandy* picture = GameCandyFactory::createIcePicture(message);
    if (!picture) return;
    // breakIce creates from iceMes_, so the released piece has the colour seen in the ice.
    iceMes_.color = picture->getColor();
    iceCandy_ = picture;
    // The holder is looked up in the layer built by initUI, which therefore has to run first;
    // otherwise the picture hangs directly on the block.
    if (engine::Node* holder = ice_ ? ice_->getByName("candyNd") : nullptr) {
        holder->removeAllChildren();
        holder->addChild(picture);
    } else {
        addChild(picture);
    }
}
