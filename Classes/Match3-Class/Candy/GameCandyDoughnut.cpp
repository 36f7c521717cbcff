#include "Match3-Class/Candy/GameCandyDoughnut.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandyDoughnut.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"

namespace {
constexpr int kSoundInterval = 100;
constexpr int kDeathZOrder = 5;
}  // namespace

GameCandyDoughnut::GameCandyDoughnut() {
    canMove_ = true;
    canDrop_ = true;
    death_ = layoutLayerOrEmpty("Candy_Die_7.ccbi");
    if (death_ != nullptr) death_->retain();
}

GameCandyDoughnut::~GameCandyDoughnut() {
    if (death_ != nullptr) death_->release();
}

void GameCandyDoughnut::candyInit(const engine::Vec2& cell, CANDY_TYPE type, CANDY_COLOR color, int32_t data,
                                  bool uncounted) {
    GameCandy::candyInit(cell, type, color, data, uncounted);
    if (!uncounted) CtlCandyDoughnut::getInstance()->addCandy(this);
}

void GameCandyDoughnut::initUI() {
    idle_ = layoutLayerOrEmpty("Candy_Init_7.ccbi");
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
    CtlCandyDoughnut::getInstance()->deleteCandy(this, false);
    CtlGridMap* map = CtlGridMap::getInstance();
    map->setCandy(logicPos_, nullptr);
    map->setState(logicPos_, GRID_STATE_BUSY);
    scheduleOnce(
        [this](float) {
            if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_EMPTY);
            removeSelf();
        },
        kDeadDelay, kDeadKey);
}

void GameCandyDoughnut::showDeadEfx() {
    LyGame* game = M3GVar::_lyGame;
    if (death_ == nullptr || game == nullptr) return;
    if (!deathPlaced_) {
        game->addChildToLyEfx(death_, kDeathZOrder);
        deathPlaced_ = true;
    }
    death_->setPosition(cellCentre());
    death_->iPlayAnimOnce("impact");
}

// Only an uncounted doughnut that is still on the books is taken off here, which creation never
// produces: leaving the scene changes no count.
void GameCandyDoughnut::onExit() {
    GameCandy::onExit();
    if (!ctlDel_ && uncounted_) CtlCandyDoughnut::getInstance()->deleteCandy(this, false);
}
