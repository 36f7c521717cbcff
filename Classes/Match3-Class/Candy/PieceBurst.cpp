#include "Match3-Class/Candy/PieceBurst.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/Particle/QuorParticleSystemQuad.h"
#include "Match3-Class/UI/LyGame.h"

namespace {
constexpr float kParticleLife = 4.0f;
}  // namespace

void playPieceBurst(const std::string& name, const engine::Vec2& at) {
    LyGame* game = M3GVar::_lyGame;
    if (game == nullptr || game->getLyEfx() == nullptr) return;
    QuorParticleSystemQuad* particle = ParticleTool::getSingleCustomParticle(name + ".json", name + ".png");
    if (particle == nullptr) return;
    particle->setPosition(at);
    game->getLyEfx()->addChild(particle);
    particle->scheduleOnce([particle](float) { particle->removeFromParent(); }, kParticleLife, "tP1-remove");
}
