#include "Match3-Class/ColEfx/ColEfxCandy17.h"

#include <vector>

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
    QCoreLayer* layer = flightLayerOrLand(21, route.goalIndex);
    if (layer == nullptr) return;
    LyGame* game = M3GVar::_lyGame;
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
    // The landing plays the layout's "init1" motion where the layout has one.
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(layer->iAnimTime("wait")), setOff,
                                                 engine::MoveTo::create(seconds, goal)};
    if (auto* landing = dynamic_cast<engine::FiniteTimeAction*>(layer->getNodeAniByName("init1", "rootNd", goal))) {
        steps.push_back(landing);
    }
    steps.push_back(landingCall(flying, route.goalIndex));
    flying->runAction(engine::Sequence::create(steps));
}
