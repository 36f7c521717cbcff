#include "Match3-Class/ColEfx/ColEfxCandy25.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr float kEaseRate = 1.5f;
constexpr float kGlowDelay = 0.033333335f;
}  // namespace

void ColEfxCandy25::startFlyAnim(GameCandy* candy) {
    if (candy == nullptr) return;
    const Route route = routeOf(candy);
    LyGame* game = collectionSceneOrLand(route.goalIndex);
    if (game == nullptr) return;
    engine::Node* flying = engine::Node::create();
    float opening = 0;
    if (QCoreSpine* chest = QCoreSpine::createWithBinaryFile("s_candy_25_1.skel", "s_candy_25.atlas", 1.0f)) {
        flying->addChild(chest);
        chest->setAnimation(0, "xiangzi_kai", false);
        chest->setCompleteListener([chest](engine::SkeletonTrackEntry* entry) {
            if (entry->getTrackIndex() == 0 && entry->getAnimationName() == "xiangzi_kai") {
                chest->setAnimation(0, "xiangzi_kaifei", false);
            }
        });
        opening = chest->getTimeLineDuration("xiangzi_kai");
    }
    game->addChildToLyCol(flying);
    flying->setPosition(route.start);
    flying->runAction(engine::Sequence::create(
        engine::DelayTime::create(opening),
        engine::EaseInOut::create(engine::MoveTo::create(kMoveSeconds, route.goal), kEaseRate),
        engine::DelayTime::create(kRestSeconds), landingCall(flying, route.goalIndex)));
    flying->scheduleOnce(
        [flying](float) {
            if (auto* glow = ParticleTool::getSingleCustomParticle("pt_candy25guang.json", "pt_candy25guang.png")) {
                flying->addChild(glow);
            }
        },
        kGlowDelay, "Index--0");
}
