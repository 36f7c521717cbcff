#include "Match3-Class/Candy/GameCandy27.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlCandy27.h"
#include "Match3-Class/Controller/CtlTileObjPuzzle.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/ScaleTo.h"

namespace {
constexpr int kSoundInterval = 100;
constexpr int kDeathZOrder = 5;
constexpr int32_t kMaxData = 3;
}  // namespace

GameCandy27::GameCandy27() {
    canMove_ = true;
    canDrop_ = true;
    death_ = layoutLayerOrEmpty("Candy_Die_27.ccbi");
    if (death_ != nullptr) death_->retain();
}

GameCandy27::~GameCandy27() {
    if (death_ != nullptr) death_->release();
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
    CtlGridMap* map = CtlGridMap::getInstance();
    map->setCandy(logicPos_, nullptr);
    map->setState(logicPos_, GRID_STATE_BUSY);
    scheduleOnce(
        [this](float) {
            if (!ignoreChangeState_) CtlGridMap::getInstance()->setState(logicPos_, GRID_STATE_EMPTY);
            removeSelf();
        },
        kDeadDelay, kDeadKey);
    CtlTileObjPuzzle::getInstance()->beatPuzzle(logicPos_);
}

void GameCandy27::showDeadEfx() {
    LyGame* game = M3GVar::_lyGame;
    if (death_ == nullptr || game == nullptr) return;
    if (!deathPlaced_) {
        game->addChildToLyEfx(death_, kDeathZOrder);
        deathPlaced_ = true;
    }
    death_->setPosition(cellCentre());
    death_->iPlayAnimOnce("impact");
}

void GameCandy27::onExit() {
    GameCandy::onExit();
    if (!ctlDel_ && !uncounted_) CtlCandy27::getInstance()->deleteCandy(this, true);
}
