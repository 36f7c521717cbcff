#include "Match3-Class/ColEfx/ColEfxCandy17.h"

#include "Match3-Class/ColEfx/ColEfxBands.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr float kInitSpeed = 1.35f;
constexpr float kTrailLinger = 2.0f;
}  // namespace

float ColEfxCandy17::flightSeconds(float distance) { return kIceBands.seconds(distance); }

void ColEfxCandy17::startFlyAnim(GameCandy* candy) {
    if (candy == nullptr) return;
    const Route route = routeOf(candy);
    LyGame* game = M3GVar::_lyGame;
    QCoreLayer* layer = game != nullptr && game->getLyCol() != nullptr
                            ? CtlGamePool::getInstance()->getLayoutLayer(FLY_MATCH_LAYOUT[21], false)
                            : nullptr;
    if (layer == nullptr) {
        landOne(nullptr, route.goalIndex);
        return;
    }
    engine::Node* flying = engine::Node::create();
    flying->addChild(layer);
    layer->iPlayAnim("wait");
    game->addChildToLyCol(flying);
    flying->setPosition(route.start);
    const float seconds = flightSeconds(route.start.distance(route.goal));
    flying->setLocalZOrder(static_cast<int>(seconds * 100));
    const engine::Vec2 start = route.start;
    const engine::Vec2 goal = route.goal;
    auto* setOff = engine::CallFunc::create([layer, start, goal, seconds] {
        layer->setAnimationSpeed(kInitSpeed);
        layer->iPlayAnim("init");
        LyGame* scene = M3GVar::_lyGame;
        if (scene == nullptr) return;
        if (auto* trail = ParticleTool::getSingleCustomParticle("pt_candy17guang2.json", "pt_candy17guang2.png")) {
            scene->addChildToLyCol(trail);
            trail->setPosition(start);
            trail->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, goal),
                                                      engine::DelayTime::create(kTrailLinger),
                                                      engine::RemoveSelf::create()));
        }
    });
    engine::Action* landingMotion = layer->getNodeAniByName("init1", "rootNd", goal);
    auto* landingStep = dynamic_cast<engine::FiniteTimeAction*>(landingMotion);
    if (landingStep != nullptr) {
        flying->runAction(engine::Sequence::create(engine::DelayTime::create(layer->iAnimTime("wait")), setOff,
                                                   engine::MoveTo::create(seconds, goal), landingStep,
                                                   landingCall(flying, route.goalIndex)));
    } else {
        flying->runAction(engine::Sequence::create(engine::DelayTime::create(layer->iAnimTime("wait")), setOff,
                                                   engine::MoveTo::create(seconds, goal),
                                                   landingCall(flying, route.goalIndex)));
    }
}
