/*
 * A counted doughnut is handed to CtlCandyDoughnut at creation and taken off again by the hit that
 * clears it, ahead of its delayed removal. The idle view keeps itself going through its completion
 * callback.
 */
#include "Match3-Class/Candy/GameCandyDoughnut.h"

#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandyDoughnut.h"
#include "Match3-Class/UI/LayoutFallback.h"

namespace {
constexpr int kSoundInterval = 100;
}  // namespace

GameCandyDoughnut::GameCandyDoughnut() {
    canMove_ = true;
    canDrop_ = true;
}

void GameCandyDoughnut::candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                                  bool uncounted) {
    GameCandy::candyInit(cell, type, color, data, uncounted);
    // Registration follows the base initialisation, so the controller receives a piece that is
    // already set up.
    if (!uncounted) CtlCandyDoughnut::getInstance()->addCandy(this);
}

void GameCandyDoughnut::initUI() {
    idle_ = layoutLayerOrEmpty("Candy_Init_7.ccbi");
    // playRandomIdle uses idle_ unchecked, so without a layout neither it nor the callback may be
    // set going.
    if (idle_ == nullptr) return;
    playRandomIdle();
    idle_->registerCompletedAniCallBack([this](const std::string&) { playRandomIdle(); });
    addChild(idle_);
}

void GameCandyDoughnut::playRandomIdle() { idle_->iPlayAnim(std::to_string(ZelUtil::randomInt(1, 3))); }

int32_t GameCandyDoughnut::getMyBeatScore() { return 100; }

void GameCandyDoughnut::beatSelf() {
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_7_LIST.at(0), kSoundInterval);
    dead();
    setVisible(false);
    // The controller is told at once, while the hidden piece keeps its cell until kDeadDelay has
    // passed.
    CtlCandyDoughnut::getInstance()->deleteCandy(this, false);
    vacateCellAndRemove(kDeadDelay);
}

void GameCandyDoughnut::showDeadEfx() { death_.play(cellCentre(), "impact", true); }

// Only an uncounted doughnut that is still on the books is taken off here, which creation never
// produces: leaving the scene changes no count.
void GameCandyDoughnut::onExit() {
    GameCandy::onExit();
    if (!ctlDel_ && uncounted_) CtlCandyDoughnut::getInstance()->deleteCandy(this, false);
}
