/*
 * Takes one layer off a cube per hit and collects it when none is left. ctlDel_ pairs the calls to
 * CtlCandy17: it is cleared when the cube is added and set before it is reported, so a cube is not
 * reported twice.
 */
#include "Match3-Class/Candy/GameCandy17.h"

#include <string>

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlCandy17.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LayoutFallback.h"

namespace {
constexpr int kSoundInterval = 100;
constexpr const char* kLayerBackKey = "GameCandy_dead1";
constexpr const char* kCollectKey = "GameCandy_dead2";
}  // namespace

GameCandy17::GameCandy17() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandy17::initUI() {
    if (data_ > kMaxLayers) data_ = kMaxLayers;
    cube_ = layoutLayerOrEmpty("Candy_Init_17.ccbi");
    if (cube_ != nullptr) {
        cube_->iPlayAnim("init_" + std::to_string(data_));
        addChild(cube_);
    }
    if (!uncounted_) {
        ctlDel_ = false;
        CtlCandy17::getInstance()->addCandy();
    }
}

int32_t GameCandy17::getMyBeatScore() { return 100; }

void GameCandy17::beatSelf() {
    CtlGridMap* map = CtlGridMap::getInstance();
    map->setState(logicPos_, GRID_STATE_BUSY);
    CtlAudioMgr::getInstance()->playEffect("sound_die_candy_17_ice.mp3", kSoundInterval);
    // From 2 the count drops to 1 and the cube stays with its new picture; from 1 it drops to 0
    // and the cube is collected. A cube given 0 goes to -1 and takes the same path.
    --data_;
    if (data_ < 1) {
        setVisible(false);
        dead();
        // Set before the removal, so onExit does not hand back a cube that was collected.
        ctlDel_ = true;
        CtlCandy17::getInstance()->deleteCandy(false);
        vacateCellAndRemove(kDeadDelay, kCollectKey);
        return;
    }
    if (cube_ != nullptr) cube_->iPlayAnim("init_" + std::to_string(data_));
    showDeadEfx();
    scheduleOnce(
        [this](float) {
            // Tested when the timer fires, so a flag raised during the delay still keeps the
            // cell's state untouched.
            if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_STAND);
        },
        kDeadDelay, kLayerBackKey);
}

void GameCandy17::showDeadEfx() {
    // Reads the count after the hit has lowered it.
    const bool last = data_ <= 0;
    if (last) CtlAudioMgr::getInstance()->playEffect("sound_die_candy_17_18_show.mp3", kSoundInterval);
    break_.play(cellCentre(), last ? "impact1_0" : "impact2_1", last);
}

// A counted cube that leaves the board unbroken gives its place in the budget back.
void GameCandy17::onExit() {
    GameCandy::onExit();
    if (ctlDel_ || uncounted_) return;
    ctlDel_ = true;
    CtlCandy17::getInstance()->deleteCandy(true);
}
