#include "Match3-Class/ColEfx/ColEfxCandy20.h"

#include "Match3-Class/ColEfx/ColEfxBands.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr int kSoundInterval = 100;
}  // namespace

void ColEfxCandy20::startFlyAnim(GameCandy* candy) {
    if (candy == nullptr) return;
    const Route route = routeOf(candy);
    LyGame* game = collectionSceneOrLand(route.goalIndex);
    if (game == nullptr) return;
    engine::Node* flying = engine::Node::create();
    if (QCoreSpine* turkey = QCoreSpine::createWithBinaryFile("s_candy_20_fly.skel", "s_candy_20_fly.atlas", 1.0f)) {
        flying->addChild(turkey);
        turkey->setAnimation(0, "animation", false);
    }
    game->addChildToLyCol(flying);
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_20_LIST.at(0), kSoundInterval);
    flying->setPosition(route.start);
    const float seconds = kPearlBands.seconds(route.start.distance(route.goal));
    flying->setLocalZOrder(static_cast<int>(seconds * 100));
    flying->runAction(engine::Sequence::create(engine::DelayTime::create(kWaitSeconds),
                                               engine::MoveTo::create(seconds, route.goal),
                                               landingCall(flying, route.goalIndex)));
}
