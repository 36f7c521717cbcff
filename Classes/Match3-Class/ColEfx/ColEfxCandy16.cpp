#include "Match3-Class/ColEfx/ColEfxCandy16.h"

#include <string>

#include "Match3-Class/ColEfx/ColEfxBands.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RandomEngine.h"

namespace {
constexpr float kEaseRate = 1.5f;
}  // namespace

float ColEfxCandy16::flightSeconds(float distance) { return kPearlBands.seconds(distance); }

void ColEfxCandy16::startFlyAnim(GameCandy* candy) {
    if (candy == nullptr) return;
    const Route route = routeOf(candy);
    QCoreLayer* layer = flightLayerOrLand(18, route.goalIndex);
    if (layer == nullptr) return;
    LyGame* game = M3GVar::_lyGame;
    engine::Node* flying = engine::Node::create();
    const int burst = engine::RandomEngine::shared().uniformInt(0, 2);
    if (QCoreLayer* bubble = layer->getCoreLayer("bubble")) bubble->iPlayAnim("impact_" + std::to_string(burst + 1));
    flying->addChild(layer);
    layer->iPlayAnim("wait");
    game->addChildToLyCol(flying);
    flying->setPosition(route.start);
    const float seconds = flightSeconds(route.start.distance(route.goal));
    flying->setLocalZOrder(static_cast<int>(seconds * 100));
    const float initSeconds = layer->iAnimTime("init");
    auto* setOff = engine::CallFunc::create([layer, initSeconds, seconds] {
        layer->setAnimationSpeed(seconds > 0 ? initSeconds / seconds : 1.0f);
        layer->iPlayAnim("init");
    });
    auto* arrive = engine::CallFunc::create([layer] {
        layer->setAnimationSpeed(1.0f);
        layer->iPlayAnim("init1");
    });
    flying->runAction(engine::Sequence::create(
        engine::DelayTime::create(layer->iAnimTime("wait")), setOff,
        engine::EaseInOut::create(engine::MoveTo::create(seconds, route.goal), kEaseRate), arrive,
        engine::DelayTime::create(layer->iAnimTime("init1")), landingCall(flying, route.goalIndex)));
}
