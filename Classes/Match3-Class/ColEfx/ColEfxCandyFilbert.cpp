#include "Match3-Class/ColEfx/ColEfxCandyFilbert.h"

#include "Match3-Class/Candy/GameCandyFilbert.h"
#include "Match3-Class/ColEfx/ColEfxEvents.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlCandyFilbert.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"

namespace {
constexpr int kSoundInterval = 100;
constexpr float kTopAboveWater = 130.0f;
constexpr float kSplashAboveWater = 160.0f;
constexpr float kRiseSpeed = 1100.0f;
constexpr float kRiseExtra = 0.42f;
constexpr float kRiseEase = 3.0f;
constexpr float kFrame = 0.016666668f;
constexpr const char* kRiseKey = "filber_jump";
}  // namespace

void ColEfxCandyFilbert::startFlyAnim(GameCandy* candy) {
    if (candy == nullptr) return;
    const Route route = routeOf(candy);
    LyGame* game = M3GVar::_lyGame;
    auto* penguin = dynamic_cast<GameCandyFilbert*>(candy);
    spine_ = penguin != nullptr ? penguin->getSpineNode() : nullptr;
    if (spine_ == nullptr || game == nullptr || game->getLyCol() == nullptr) {
        // No skeleton to jump with: the item flies the general flight.
        dispatchCandyDrop(candy);
        ColEfx::startFlyAnim(candy);
        return;
    }
    const float waterY = game->getWaterY();
    spine_->setCompleteListener([](engine::SkeletonTrackEntry*) {});
    dispatchCandyDrop(candy);
    spine_->changeToOtherParent(game->getLyCol());
    zOrder_ = spine_->getLocalZOrder();
    schedule(
        [this](float) {
            spine_->setLocalZOrder(zOrder_);
            ++zOrder_;
        },
        kFrame, kRiseKey);
    spine_->setPosition(route.start);
    spine_->setAnimation(0, "jump", false);
    const engine::Vec2 top(spine_->getPositionX(), waterY + kTopAboveWater);
    const float rise = top.distance(route.start) / kRiseSpeed + kRiseExtra;
    engine::RefPtr<ColEfx> self(this);
    const int32_t goalIndex = route.goalIndex;
    auto* atTop = engine::CallFunc::create([self, waterY] { static_cast<ColEfxCandyFilbert*>(self.get())->reachTop(waterY); });
    auto* toSwim = engine::CallFunc::create([self, goalIndex] { static_cast<ColEfxCandyFilbert*>(self.get())->swim(goalIndex); });
    spine_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kJumpDelay),
        engine::Spawn::create(engine::EaseIn::create(engine::MoveTo::create(rise, top), kRiseEase),
                              engine::Sequence::create(engine::DelayTime::create(rise), atTop)),
        toSwim));
}

void ColEfxCandyFilbert::reachTop(float waterY) {
    LyGame* game = M3GVar::_lyGame;
    if (game == nullptr) return;
    if (QCoreLayer* splash = CtlGamePool::getInstance()->getLayoutLayer(FLY_MATCH_LAYOUT[8], false)) {
        splash->iPlayAnim("init", [splash](float) { splash->removeFromParent(); }, "fsdxfvc");
        game->addChildToLyCol(splash);
        splash->setPosition(engine::Vec2(spine_->getPositionX(), waterY + kSplashAboveWater));
    }
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_11_LIST.at(1), kSoundInterval);
}

// At the water line the penguin counts and swims off the nearer side; the flight lasts until it
// is off the screen.
void ColEfxCandyFilbert::swim(int32_t goalIndex) {
    unschedule(kRiseKey);
    spine_->setToSetupPose();
    spine_->setAnimation(0, "swim", true);
    CtlCandyFilbert::getInstance()->collectFilbert();
    if (LyGame* game = M3GVar::_lyGame) {
        if (CellGoal* goal = game->getCellGoal(goalIndex)) goal->updateLbGoal(1);
    }
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    const float x = spine_->getPositionX();
    const float y = spine_->getPositionY();
    engine::Vec2 away(-kOffScreen, y);
    float seconds = (x + kOffScreen) / kSwimSpeed;
    if (x > width / 2) {
        spine_->setScaleX(-1);
        away = engine::Vec2(width + kOffScreen, y);
        seconds = (width - x + kOffScreen) / kSwimSpeed;
    }
    engine::RefPtr<ColEfx> self(this);
    QCoreSpine* spine = spine_;
    spine_->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, away), engine::CallFunc::create([self, spine] {
                                                   spine->removeFromParent();
                                                   self->removeFromParent();
                                               })));
}
