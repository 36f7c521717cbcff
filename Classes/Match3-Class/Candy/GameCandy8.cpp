/*
 * Uses data_ as the layer count, which also picks the body animation and the death timeline. The
 * last hit turns the piece into an unseen driver for the spread: beatSelf takes it out of its cell
 * and schedules step, which works outward from logicPos_ by radius_ and finally removes the piece.
 */
#include "Match3-Class/Candy/GameCandy8.h"

#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"

namespace {

constexpr const char* kSpreadKey = "SCHEDULE_KEY_EfX_CANDY_CROSS";

}  // namespace

GameCandy8::GameCandy8() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandy8::initUI() {
    body_ = QCoreLayer::Layer("Candy_Init_8.ccbi");
    if (body_ == nullptr) return;
    body_->iPlayAnim("init_" + std::to_string(data_));
    addChild(body_);
}

int32_t GameCandy8::getMyBeatScore() { return 100; }

void GameCandy8::beatSelf() {
    CtlGridMap* map = CtlGridMap::getInstance();
    map->setState(logicPos_, GRID_STATE_BUSY);
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_10.mp3", 100);
    --data_;
    if (data_ > 0) {
        if (body_) body_->iPlayAnim("init_" + std::to_string(data_));
        showDeadEfx();
        scheduleOnce([this](float) {
            if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND);
        }, kDeadDelay, "GameCandy_dead1");
        return;
    }
    setVisible(false);
    dead();
    // The cell lets go of the piece now, but its state stays busy until the callback below.
    if (CtlGrid* grid = map->getCtlGrid(logicPos_); grid && grid->getCandy() == this) grid->setCandy(nullptr);
    scheduleOnce([this](float) {
        if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_EMPTY);
    }, kDeadDelay, "GameCandy_dead2");
    // Has to come before the first step, which at radius 1 passes honey on from this very cell.
    map->honeyEffect(logicPos_);
    // The piece stays on the board, invisible and out of its cell, until the spread ends.
    schedule([this](float) { step(); }, 1.0f / 12.0f, kSpreadKey);
}

void GameCandy8::showDeadEfx() {
    // beatSelf has already lowered data_, so the name gives the layers before and after the hit:
    // with one left it is impact2_1, with two or more impact3_2.
    const char* timeline = data_ == 0 ? "impact1_0" : data_ == 1 ? "impact2_1" : "impact3_2";
    death_.play(logicPos_, timeline, false);
}

void GameCandy8::step() {
    IG_TileMap* view = M3GVar::_IG_TileMap;
    const float minX = view ? static_cast<float>(view->getMapMinX()) : 0;
    const float maxX = view ? static_cast<float>(view->getMapMaxX()) : 8;
    const float minY = view ? static_cast<float>(view->getMapMinY()) : 0;
    const float maxY = view ? static_cast<float>(view->getMapMaxY()) : 9;
    CtlGridMap* map = CtlGridMap::getInstance();
    const float c = logicPos_.x;
    const float row = logicPos_.y;
    const float r = static_cast<float>(radius_);
    // Each direction passes honey on from the cell one nearer the piece; a cell that cannot take
    // or pass it ends that direction for good.
    bool inside = false;
    // At row 5 and radius 2 this passes honey from row 4 to row 3.
    if (row - r >= minY) {
        map->honeyEffect({c, row - r + 1}, {c, row - r});
        inside = true;
    }
    if (row + r <= maxY) {
        map->honeyEffect({c, row + r - 1}, {c, row + r});
        inside = true;
    }
    if (c - r >= minX) {
        map->honeyEffect({c - r + 1, row}, {c - r, row});
        inside = true;
    }
    if (c + r <= maxX) {
        map->honeyEffect({c + r - 1, row}, {c + r, row});
        inside = true;
    }
    // The flag depends on the map's bounds alone, so a blocked direction still counts until it
    // passes the edge. From column 3, row 4 on columns 0 to 8 and rows 0 to 9 the longest arms
    // reach radius 5, and the step at radius 6 ends the spread.
    if (!inside) {
        unschedule(kSpreadKey);
        scheduleOnce([this](float) { removeSelf(); }, 0.1f, "GameCandy8_FINISH");
    }
    ++radius_;
}
