#include "Match3-Class/ColEfx/ColEfxCandyFire.h"

#include <cmath>

#include "Match3-Class/ColEfx/ColBezierTo.h"
#include "Match3-Class/ColEfx/ColEfxDoughnut.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr int kSoundInterval = 100;
constexpr float kEaseRate = 2.5f;
}  // namespace

float ColEfxCandyFire::flightSeconds(float inAir) {
    return inAir <= 0 ? 1.0f : std::trunc(1.0f + 0.1f * inAir);
}

void ColEfxCandyFire::startFlyAnim(GameCandy* candy) {
    if (candy == nullptr) return;
    const Route route = routeOf(candy);
    LyGame* game = collectionSceneOrLand(route.goalIndex);
    if (game == nullptr) return;
    engine::Node* flying = engine::Node::create();
    game->addChildToLyCol(flying);
    flying->setPosition(route.start);
    if (QCoreLayer* layer = CtlGamePool::getInstance()->getLayoutLayer(FLY_MATCH_LAYOUT[31], false)) {
        flying->addChild(layer);
        layer->iPlayAnim("init");
    }
    float inAir = 0;
    if (float* slot = flightsInAir(route.goalIndex)) {
        inAir = *slot;
        *slot = inAir + 1;
    }
    const int32_t goalIndex = route.goalIndex;
    auto* move = ColBezierTo::create(flightSeconds(inAir), ColEfxDoughnut::curvedPath(route.start, route.goal));
    auto* freeSlot = engine::CallFunc::create([this, goalIndex] {
        if (float* slot = flightsInAir(goalIndex)) *slot -= 1;
    });
    if (move != nullptr) {
        flying->runAction(engine::Sequence::create(engine::EaseInOut::create(move, kEaseRate), freeSlot,
                                                   landingCall(flying, goalIndex)));
    } else {
        flying->runAction(engine::Sequence::create(freeSlot, landingCall(flying, goalIndex)));
    }
    CtlAudioMgr::getInstance()->playEffect(AUDIO_CANDY_29_LIST.at(1), kSoundInterval);
}
