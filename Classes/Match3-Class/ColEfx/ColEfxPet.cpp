/*
 * Flies a pet in two stages joined by a one-shot timer. startFlyAnim finds the route, builds the
 * node with its skeleton and parks it at the start; move later runs the sequence that carries it
 * to the goal. Goal position, pet type and node wait in members between the stages.
 */
#include "Match3-Class/ColEfx/ColEfxPet.h"

#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "Match3-Class/Tile/TileObjPet.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

namespace {
// Milliseconds that must pass before the same sound plays again, so pets setting off together do
// not stack it.
constexpr int kSoundInterval = 100;
constexpr float kEaseRate = 2.0f;
}  // namespace

const char* ColEfxPet::particleFile(int32_t petType) {
    switch (petType) {
        case 1: return "pt_tile_Pet_Fly2.json";
        case 2: return "pt_tile_Pet_Fly1.json";
        case 3: return "pt_tile_Pet_Fly.json";
        default: return "";
    }
}

void ColEfxPet::startFlyAnim(TileObj* tile, WIN_CANDY kind) {
    auto* pet = dynamic_cast<TileObjPet*>(tile);
    // A tile of another class, or a null one, takes the base class's flight.
    if (pet == nullptr) {
        ColEfx::startFlyAnim(tile, kind);
        return;
    }
    CtlAudioMgr::getInstance()->playEffect(AUDIO_TILE_PET_LIST.at(1), kSoundInterval);
    const Route route = routeOf(pet->getNewLogicPos(), kind);
    goal_ = route.goal;
    goalIndex_ = route.goalIndex;
    petDir_ = pet->getPetDir();
    petType_ = pet->getPetType();
    LyGame* game = collectionSceneOrLand(goalIndex_);
    if (game == nullptr) return;
    flying_ = engine::Node::create();
    spine_ = CtlGamePool::getInstance()->getSpine("s_tile_Pet_Fly", "s_tile_Pet_Fly");
    if (spine_ != nullptr) {
        // Direction 1 and type 2 give "init1_2fly".
        spine_->setAnimation(0, "init" + std::to_string(petDir_) + "_" + std::to_string(petType_) + "fly", false);
        flying_->addChild(spine_);
        const std::string file = particleFile(petType_);
        if (file.empty()) {
            engine::Log::format(engine::LogLevel::Warning, "ColEfxPet", "pet type %d has no sparkle: it flies without one",
                                petType_);
        } else if (auto* sparkle = ParticleTool::getSingleCustomParticle(file, "pt_tile_Pet_Fly.png")) {
            if (petDir_ == 1) sparkle->setRotation(90);
            spine_->addChild(sparkle);
        }
    }
    game->addChildToLyCol(flying_);
    flying_->setPosition(route.start);
    // The timer runs on the skeleton if there is one; otherwise the empty node takes over, so the
    // flight still reaches move and its landing.
    engine::Node* clock = spine_ != nullptr ? static_cast<engine::Node*>(spine_) : flying_;
    // The timer's lambda holds this reference so that the flight object still exists when the rest
    // ends.
    engine::RefPtr<ColEfx> self(this);
    const int32_t goalIndex = goalIndex_;
    clock->scheduleOnce([self, goalIndex](float) { static_cast<ColEfxPet*>(self.get())->move(goalIndex); },
                        kRestSeconds, "ColEfxPet_move");
}

void ColEfxPet::move(int32_t goalIndex) {
    if (flying_ == nullptr) return;
    float inAir = 0;
    if (float* slot = flightsInAir(goalIndex)) {
        // Read before the increment, so a pet does not wait for itself. Without a slot the count
        // stays 0 and the pet leaves at once.
        inAir = *slot;
        *slot = inAir + 1;
    }
    // Three pets already in the air give a wait of 0.5 s.
    const float wait = inAir > 0 ? inAir / 6.0f : 0.0f;
    QCoreSpine* spine = spine_;
    // Type 2 gives "init1_2fly2"; petDir_ plays no part in this name.
    const std::string setOff = "init1_" + std::to_string(petType_) + "fly2";
    auto* start = engine::CallFunc::create([spine, setOff] {
        if (spine != nullptr) spine->setAnimation(0, setOff, false);
        CtlAudioMgr::getInstance()->playEffect(AUDIO_TILE_PET_LIST.at(0), kSoundInterval);
    });
    // Gives back the place taken above, after the move and pause and just before landing. A path
    // that skips this step would leave later pets of the goal waiting longer.
    auto* freeSlot = engine::CallFunc::create([this, goalIndex] {
        if (float* slot = flightsInAir(goalIndex)) *slot -= 1;
    });
    flying_->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait), start,
        engine::EaseInOut::create(engine::MoveTo::create(kMoveSeconds, goal_), kEaseRate),
        engine::DelayTime::create(kPauseSeconds), freeSlot, landingCall(flying_, goalIndex)));
}
