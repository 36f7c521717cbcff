/*
 * Runs a collectible that is either bare or sealed in a shell which candyRun turns open and
 * closed. An uncounted piece is never registered with CtlCandy16; a counted one is reported back
 * either as collected, from beatSelf, or as lost, from onExit.
 */
#include "Match3-Class/Candy/GameCandy16.h"

#include <string>

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandy16.h"
#include "Match3-Class/UI/LayoutFallback.h"

namespace {
constexpr int kSoundInterval = 100;
}  // namespace

GameCandy16::GameCandy16() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandy16::candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                            bool uncounted) {
    // Both flags are set before the base call and the registration, so whatever those run already
    // sees them. A word of 1 gives a closed shell, 3 an open one.
    hasShell_ = (data & 0x1) != 0;
    open_ = data > 1;
    GameCandy::candyInit(cell, type, color, data, uncounted);
    if (!uncounted) CtlCandy16::getInstance()->addCandy(this);
}

void GameCandy16::idleOnRandomTimelines(QCoreLayer* layer) {
    if (layer == nullptr) return;
    auto playRandom = [layer] { layer->iPlayAnim(std::to_string(ZelUtil::randomInt(1, 3))); };
    playRandom();
    // Each completed timeline draws the next, so the idle never runs out.
    layer->registerCompletedAniCallBack([playRandom](const std::string&) { playRandom(); });
}

void GameCandy16::initUI() {
    if (!hasShell_) {
        view_ = layoutLayerOrEmpty("Candy_Init_16.ccbi");
        if (view_ == nullptr) return;
        idleOnRandomTimelines(view_);
    } else {
        view_ = layoutLayerOrEmpty("Candy_Init_16_1.ccbi");
        if (view_ == nullptr) return;
        view_->iPlayAnim(open_ ? "open" : "close");
        idleOnRandomTimelines(view_->getCoreLayer("pearl"));
    }
    addChild(view_);
}

int32_t GameCandy16::getMyBeatScore() { return 100; }

void GameCandy16::candyRun() {
    if (data_ == 0) return;
    open_ = !open_;
    if (view_ != nullptr) view_->iPlayAnim(open_ ? "c_o" : "o_c");
    // Entry 1 goes with opening and 2 with closing; entry 0 is the collecting sound.
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_16_LIST.at(open_ ? 1 : 2), kSoundInterval);
}

void GameCandy16::beatSelf() {
    // A closed shell returns before dead(), so nothing is collected and the piece stays.
    if (hasShell_ && !open_) return;
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_16_LIST.at(0), kSoundInterval);
    dead();
    if (hasShell_) {
        if (view_ != nullptr) view_->iPlayAnim("crush");
    } else {
        setVisible(false);
    }
    CtlCandy16::getInstance()->deleteCandy(this, false);
    vacateCellAndRemove(kDeadDelay);
}

// A counted pearl that leaves the board uncollected gives its place in the budget back.
void GameCandy16::onExit() {
    GameCandy::onExit();
    // ctlDel_ starts true, so a pearl the controller has not marked as counted gives nothing back.
    if (!ctlDel_ && !uncounted_) CtlCandy16::getInstance()->deleteCandy(this, true);
}
